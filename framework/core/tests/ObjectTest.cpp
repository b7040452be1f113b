// Class references, the class registry, published properties and methods, events.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/AbstractError.h"
#include "framework/core/ConvertError.h"
#include "framework/core/FreeAndNil.h"
#include "framework/core/Persistent.h"
#include "framework/core/Properties.h"
#include "framework/core/Set.h"

namespace {

enum class TShade { shLight, shMedium, shDark };
// The names stand in the order of the enumerators, since a value's ordinal picks its name: 2 gives
// "shDark".
constexpr const char* ShadeNames[] = {"shLight", "shMedium", "shDark"};
constexpr TTypeInfo ShadeType = EnumTypeInfo("TShade", ShadeNames);
constexpr TTypeInfo ShadesType = SetTypeInfo("TShades", ShadeType);
using TShades = TSet<TShade>;

// Holds one field for each kind of property under test. The starting values of Width, Shade and
// Shades agree with the defaults in StaticClass: 10, 1 for shMedium, and 0 for the empty set.
class TSample : public TPersistent {
    TESS_CLASS(TSample)
public:
    int Width = 10;
    char Letter = 'a';
    TShade Shade = TShade::shMedium;
    TShades Shades;
    double Ratio = 0;
    std::string Caption;
    std::int64_t Big = 0;
    TNotifyEvent OnClick;
    TSample* Buddy = nullptr;
    int Clicks = 0;
    TObject* LastSender = nullptr;

    // Published below with a getter alone, so Count can be read but setting it raises an error.
    int ReadOnlyCount() const { return 7; }
    // The parameter has to fit TNotifyEvent, as the method is bound to such events both directly
    // and by its published name.
    void Click(TObject* sender) { ++Clicks; LastSender = sender; }
    void Assign(const TPersistent* source) override {
        // The cast gives null for a null source or one of another class; both then go to the base
        // class, which raises the conversion error.
        if (auto* s = dynamic_cast<const TSample*>(source)) {
            Width = s->Width;
            return;
        }
        TPersistent::Assign(source);
    }
};

class TDerivedSample : public TSample {
    TESS_CLASS(TDerivedSample)
public:
    std::string Extra;
    void Other(TObject*) {}
};

// The tables are static locals: they are built on the first call and stay at one address, so a
// class can be identified by the address of its TClassInfo. Calling the parent's StaticClass here
// makes sure the parent is built first.
const TClassInfo& TSample::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TSample::Width, &TSample::Width>("Width", TypeInfos::Integer, 10),
        Property<&TSample::Letter, &TSample::Letter>("Letter", TypeInfos::Char),
        Property<&TSample::Shade, &TSample::Shade>("Shade", ShadeType, 1),
        Property<&TSample::Shades, &TSample::Shades>("Shades", ShadesType, 0),
        Property<&TSample::Ratio, &TSample::Ratio>("Ratio", TypeInfos::Double),
        Property<&TSample::Caption, &TSample::Caption>("Caption", TypeInfos::String),
        Property<&TSample::Big, &TSample::Big>("Big", TypeInfos::Int64),
        Property<&TSample::OnClick, &TSample::OnClick>("OnClick", TypeInfos::NotifyEvent),
        Property<&TSample::ReadOnlyCount>("Count", TypeInfos::Integer),
    };
    static const TMethodEntry methods[] = {PublishedMethod<&TSample::Click>("Click")};
    static const TClassInfo info = ClassInfoOf<TSample>("TSample", &TPersistent::StaticClass(), props, methods);
    return info;
}

const TClassInfo& TDerivedSample::StaticClass() {
    // Only the class's own property is listed; the inherited ones are found through the parent
    // given below.
    static const TPropInfo props[] = {Property<&TDerivedSample::Extra, &TDerivedSample::Extra>("Extra", TypeInfos::String)};
    static const TClassInfo info = ClassInfoOf<TDerivedSample>("TDerivedSample", &TSample::StaticClass(), props);
    return info;
}

TEST(ClassInfo, NamesParentsAndInheritance) {
    TDerivedSample derived;
    EXPECT_EQ(derived.ClassName(), "TDerivedSample");
    EXPECT_EQ(derived.ClassParent(), &TSample::StaticClass());
    EXPECT_EQ(derived.ClassType(), &TDerivedSample::StaticClass());
    EXPECT_TRUE(derived.InheritsFrom(&TPersistent::StaticClass()));
    EXPECT_TRUE(derived.InheritsFrom(&TObject::StaticClass()));
    EXPECT_FALSE(TSample().InheritsFrom(&TDerivedSample::StaticClass()));
    EXPECT_EQ(derived.InstanceSize(), sizeof(TDerivedSample));
    EXPECT_EQ(TObject::StaticClass().Parent, nullptr);
}

TEST(ClassInfo, RegistryFindsByNameIgnoringCase) {
    RegisterClass(&TSample::StaticClass());
    EXPECT_EQ(GetClass("tsample"), &TSample::StaticClass());
    EXPECT_EQ(GetClass("TNoSuchThing"), nullptr);
    // For an unknown name GetClass returns null, while FindClass raises an error.
    EXPECT_THROW(FindClass("TNoSuchThing"), EClassNotFound);
    std::unique_ptr<TObject> made(CreateObject(FindClass("TSAMPLE")));
    EXPECT_EQ(made->ClassName(), "TSample");
    // Takes the class out again so that it does not stay registered after this test.
    UnRegisterClass(&TSample::StaticClass());
    EXPECT_EQ(GetClass("TSample"), nullptr);
}

// Tells what its variable held while it was being destroyed.
class TWatchedObject : public TObject {
public:
    // Takes the variable itself by reference, not the pointer in it, so that the destructor can
    // see whether it was emptied in time. Both variables must outlive the object.
    explicit TWatchedObject(TWatchedObject*& variable, bool& wasNil) : FVariable(variable), FWasNil(wasNil) {}
    ~TWatchedObject() override { FWasNil = FVariable == nullptr; }

private:
    TWatchedObject*& FVariable;
    bool& FWasNil;
};

TEST(ClassInfo, FreeAndNilEmptiesTheVariableBeforeTheObjectGoes) {
    TWatchedObject* object = nullptr;
    bool wasNil = false;
    // The constructor only binds the reference, so it does not matter that the variable still
    // holds null while the object is being made.
    object = new TWatchedObject(object, wasNil);
    FreeAndNil(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(wasNil);
    FreeAndNil(object);  // nil stays nil
}

TEST(ClassInfo, LiveObjectsAndClassesAreKnownWithoutReadingMemory) {
    auto* sample = new TSample;
    // Kept only to be looked up after the delete; it must not be dereferenced then. No other
    // object is made in between that could take the same address.
    const void* address = sample;
    EXPECT_TRUE(IsLiveObject(address));
    EXPECT_TRUE(IsFrameworkClass(&TSample::StaticClass()));
    // An instance is not a class, even though its own class is known.
    EXPECT_FALSE(IsFrameworkClass(address));
    delete sample;
    EXPECT_FALSE(IsLiveObject(address));
}

TEST(PublishedProperties, LookUpIgnoresCaseAndFollowsTheParentChain) {
    TClass cls = &TDerivedSample::StaticClass();
    ASSERT_NE(GetPropInfo(cls, "wIdTh"), nullptr);
    EXPECT_STREQ(GetPropInfo(cls, "wIdTh")->Name, "Width");
    EXPECT_EQ(GetPropType(cls, "extra"), &TypeInfos::String);
    EXPECT_FALSE(IsPublishedProp(cls, "Nothing"));
    std::vector<std::string> names;
    // Inherited properties come first, in the order they were declared, so Extra is last.
    for (const TPropInfo* p : GetPropList(cls)) names.push_back(p->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Width", "Letter", "Shade", "Shades", "Ratio", "Caption", "Big",
                                               "OnClick", "Count", "Extra"}));
}

TEST(PublishedProperties, TextConversionsEveryKind) {
    TSample s;
    struct Case {
        const char* Name;
        const char* Text;
        const char* Back;
    } cases[] = {
        {"Width", "-42", "-42"},          {"Width", "$10", "16"},     {"Letter", "Z", "Z"},
        {"Shade", "SHDARK", "shDark"},    {"Shades", "[]", "[]"},
        {"Shades", "[shDark, shLight]", "[shLight,shDark]"},           {"Ratio", "2.5", "2.5"},    {"Caption", "x y", "x y"},
        {"Big", "9000000000", "9000000000"},
    };
    // The text read back is the canonical form: "$10" is hexadecimal and returns as 16,
    // enumerators regain their declared spelling, and a set is written in ordinal order whatever
    // the order given.
    for (const Case& c : cases) {
        SetPropText(&s, c.Name, c.Text);
        EXPECT_EQ(GetPropText(&s, c.Name), c.Back) << c.Name << " = " << c.Text;
    }
    // All cases write to the same object, so this is what the last Shades case left behind.
    EXPECT_EQ(s.Shades, (TShades{TShade::shLight, TShade::shDark}));
    // Text that does not fit the type raises EPropertyConvertError; a read-only or unknown
    // property raises EPropertyError.
    EXPECT_THROW(SetPropText(&s, "Width", "12a"), EPropertyConvertError);
    EXPECT_THROW(SetPropText(&s, "Shade", "shNone"), EPropertyConvertError);
    EXPECT_THROW(SetPropText(&s, "Shades", "[shNone]"), EPropertyConvertError);
    EXPECT_THROW(SetPropText(&s, "Count", "1"), EPropertyError);
    EXPECT_THROW(SetPropText(&s, "Missing", "1"), EPropertyError);
    EXPECT_EQ(GetPropText(&s, "count"), "7");
}

TEST(PublishedProperties, TypedAccessRejectsTheWrongKind) {
    TSample s;
    const TPropInfo& width = FindPropInfo(&s, "Width");
    SetOrdProp(&s, width, 99);
    EXPECT_EQ(s.Width, 99);
    EXPECT_THROW(GetStrProp(&s, width), EPropertyConvertError);
    EXPECT_THROW(SetStrProp(&s, width, "1"), EPropertyConvertError);
    // The default belongs to the property's description, so writing 99 to the object leaves it at
    // 10.
    EXPECT_EQ(width.Default, 10);
    SetPropValue(&s, "caption", std::string("by name"));
    EXPECT_EQ(std::get<std::string>(GetPropValue(&s, "CAPTION")), "by name");
    // A number is not turned into text here; the value has to be of the property's kind.
    EXPECT_THROW(SetPropValue(&s, "Caption", 1.5), EPropertyConvertError);
    EXPECT_THROW(GetPropValue(&s, "Nothing"), EPropertyError);
}

TEST(Events, BindCallCompareAndClear) {
    TSample a, b;
    // The event lives in a but calls b, so the click is counted in b while the sender is a.
    a.OnClick.Bind<&TSample::Click>(&b);
    TNotifyEvent copy = a.OnClick;
    EXPECT_TRUE(copy == a.OnClick);
    // Events are equal only when the object matches too: this one has the same method, but on a.
    EXPECT_FALSE(copy == TNotifyEvent::Of<&TSample::Click>(&a));
    a.OnClick(&a);
    EXPECT_EQ(b.Clicks, 1);
    EXPECT_EQ(b.LastSender, &a);
    a.OnClick.Clear();
    EXPECT_FALSE(a.OnClick);
    a.OnClick(&a);  // nothing bound: nothing happens
    EXPECT_EQ(b.Clicks, 1);
}

TEST(Events, PublishedMethodsBindByNameThroughTheMethodProperty) {
    TDerivedSample target;
    TSample source;
    // The method is published by the parent class and found from the derived one. The result joins
    // the code with the target object, which is what the event property needs.
    const TMethod method = MethodAddress(&target, "CLICK");
    ASSERT_TRUE(method);
    SetMethodProp(&source, FindPropInfo(&source, "OnClick"), method);
    source.OnClick(&source);
    EXPECT_EQ(target.Clicks, 1);
    // The way back: the code stored in the event is looked up among the published methods of the
    // class to get the name.
    EXPECT_EQ(MethodName(target.ClassType(), GetMethodProp(&source, FindPropInfo(&source, "OnClick")).Code), "Click");
    EXPECT_FALSE(MethodAddress(&target, "Missing"));
    EXPECT_EQ(FindMethodEntry(target.ClassType(), "click")->Signature, TNotifyEvent::Signature);
}

using TKeyEvent = TEvent<TObject*, int&>;
// One entry for each argument of TKeyEvent, in the same order. pfVar marks the one passed by
// reference, and the type name is plain text: "Word" stands beside a C++ int.
constexpr TParamInfo KeyEventParams[] = {{0, "Sender", "TObject"}, {pfVar, "Key", "Word"}};
constexpr TTypeInfo KeyEventType = MethodTypeInfo<TKeyEvent>("TKeyEvent", KeyEventParams);

// Stands for a script handler: sees every argument and changes the one passed by reference.
class TRecordingSink : public TObject, public TEventSink {
public:
    std::vector<int> Keys;
    TObject* Sender = nullptr;
    // Each entry of args is the address of an argument, not its value. The first argument is
    // itself a pointer, so args[0] is read as a TObject** and followed once.
    void HandleEvent(std::span<void* const> args) override {
        Sender = *static_cast<TObject**>(args[0]);
        // Has to be a reference: with a copy the zero written below would not reach the caller's
        // variable.
        int& key = *static_cast<int*>(args[1]);
        Keys.push_back(key);
        key = 0;
    }
};

TEST(Events, ASinkHandlesEventsOfAnySignatureThroughTheTypeInformation) {
    ASSERT_EQ(KeyEventType.Params.size(), 2u);
    EXPECT_STREQ(KeyEventType.Params[1].TypeName, "Word");
    TRecordingSink sink;
    TSample sender;
    // The type information makes a method that packs the arguments for the sink, so the sink needs
    // no function with the event's own parameters.
    TKeyEvent onKey = TKeyEvent::FromMethod(KeyEventType.SinkMethod(&sink));
    int key = 13;
    onKey(&sender, key);
    EXPECT_EQ(sink.Keys, std::vector<int>{13});
    EXPECT_EQ(sink.Sender, &sender);
    EXPECT_EQ(key, 0);  // written back
    TNotifyEvent onClick = TNotifyEvent::FromMethod(TypeInfos::NotifyEvent.SinkMethod(&sink));
    EXPECT_EQ(onClick.Method().Data, &sink);
}

TEST(Events, PublishedMethodsCanBeCalledWithArgumentsByAddress) {
    TSample target;
    // The argument goes by address, so the sender needs a variable of its own type for args to
    // point at.
    TObject* sender = &target;
    void* args[] = {&sender};
    const TMethodEntry* click = FindMethodEntry(target.ClassType(), "Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->ParamCount, 1u);
    click->Invoke(&target, std::span<void* const>(args, 1));
    EXPECT_EQ(target.Clicks, 1);
    EXPECT_EQ(target.LastSender, &target);
    // The number of arguments is checked before the call: none are given where Click takes one.
    EXPECT_THROW(click->Invoke(&target, {}), EPropertyError);
}

TEST(Persistent, AssignFallsBackToAssignToAndThenFails) {
    TSample a, b;
    a.Width = 5;
    b.Assign(&a);
    EXPECT_EQ(b.Width, 5);
    TPersistent plain;
    try {
        // TPersistent cannot copy a TSample itself, so it asks the source to assign itself to the
        // target; that fails too, and the message names source and target class.
        plain.Assign(&a);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TSample to a TPersistent");
    }
    EXPECT_THROW(a.Assign(nullptr), EConvertError);
    EXPECT_EQ(EAbstractError("%s.%s is abstract", {"TFountain", "GetParserClass"}).Message(),
              "TFountain.GetParserClass is abstract");
    // With nothing else to name it by, the path is just the class name.
    EXPECT_EQ(a.GetNamePath(), "TSample");
}

}  // namespace
