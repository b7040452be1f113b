// Published members of wrapped host instances of every property kind, owned components,
// published methods and forbidden classes.
#include <gtest/gtest.h>

#include <functional>
#include <new>

#include "framework/core/Component.h"
#include "framework/core/Interface.h"
#include "framework/core/Properties.h"
#include "framework/core/Set.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

// The ordinals 0 to 3 matter to the tests: a set with sdTop and sdBottom prints as [1,3], and
// sdRight reads as 2.
enum class TSide { sdLeft, sdTop, sdRight, sdBottom };
using TSides = TSet<TSide>;
// Must stay in the order of the enumerators, since a name stands for the ordinal at its position.
constexpr const char* SideNames[] = {"sdLeft", "sdTop", "sdRight", "sdBottom"};
constexpr TTypeInfo SideType = EnumTypeInfo("TSide", SideNames);
constexpr TTypeInfo SidesType = SetTypeInfo("TSides", SideType);

// A component with a published property for each value kind under test. The fields start from
// known values, so a test can tell a write that took effect from one that was ignored.
class TPanelGadget : public TComponent {
    TESS_CLASS(TPanelGadget)
public:
    explicit TPanelGadget(TComponent* owner) : TComponent(owner) {}
    std::int32_t Count = 0;
    char Letter = 'a';
    TSides Sides;
    // A plain pointer that owns nothing. Null is the case in which reading the property leaves the
    // target alone.
    TPanelGadget* Buddy = nullptr;
    std::int64_t Big = 0;
    double Ratio = 0;
    std::string Caption;
    bool Visible = false;
    TSide Side = TSide::sdLeft;
    TNotifyEvent OnClick;
    Variant Extra;
    // Published with a getter alone, which makes the property read-only.
    std::int32_t Fixed() const { return 42; }
    // Changes one field per argument, so a test sees that both arrived, in the right order and
    // converted.
    void Add(std::int32_t n, std::string text) { Count += n, Caption += text; }
    // A sender of another class, or null, leaves Buddy null.
    void Touch(TObject* sender) { Buddy = dynamic_cast<TPanelGadget*>(sender); }
};

// A descendant: its instances keep their published members when the parent class is forbidden.
class TSubGadget : public TPanelGadget {
    TESS_CLASS(TSubGadget)
public:
    using TPanelGadget::TPanelGadget;
};

// A class the engine is never told about: its instances go through TPanelGadget's record.
class TUnknownGadget : public TPanelGadget {
    TESS_CLASS(TUnknownGadget)
public:
    using TPanelGadget::TPanelGadget;
};

// Holds the address of StaticClass and does not call it. The property table inside StaticClass
// uses GadgetType for Buddy, so a call here would need that table before it is complete.
const TTypeInfo GadgetType = ClassTypeInfo("TPanelGadget", &TPanelGadget::StaticClass);

}  // namespace

// The tables are static because the class info is kept for the whole run, and they are built on
// the first call. A property with two accessors is read through the first and written through the
// second; both name the field itself here.
const TClassInfo& TPanelGadget::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPanelGadget::Count, &TPanelGadget::Count>("Count", TypeInfos::Integer),
        Property<&TPanelGadget::Letter, &TPanelGadget::Letter>("Letter", TypeInfos::Char),
        Property<&TPanelGadget::Sides, &TPanelGadget::Sides>("Sides", SidesType),
        Property<&TPanelGadget::Buddy, &TPanelGadget::Buddy>("Buddy", GadgetType),
        Property<&TPanelGadget::Big, &TPanelGadget::Big>("Big", TypeInfos::Int64),
        Property<&TPanelGadget::Ratio, &TPanelGadget::Ratio>("Ratio", TypeInfos::Double),
        Property<&TPanelGadget::Caption, &TPanelGadget::Caption>("Caption", TypeInfos::String),
        Property<&TPanelGadget::Visible, &TPanelGadget::Visible>("Visible", TypeInfos::Boolean),
        Property<&TPanelGadget::Side, &TPanelGadget::Side>("Side", SideType),
        Property<&TPanelGadget::OnClick, &TPanelGadget::OnClick>("OnClick", TypeInfos::NotifyEvent),
        Property<&TPanelGadget::Extra, &TPanelGadget::Extra>("Extra", TypeInfos::Variant),
        Property<&TPanelGadget::Fixed>("Fixed", TypeInfos::Integer),
    };
    static const TMethodEntry methods[] = {PublishedMethod<&TPanelGadget::Add>("Add"),
                                           PublishedMethod<&TPanelGadget::Touch>("Touch")};
    static const TClassInfo info = ClassInfoOf<TPanelGadget>("TPanelGadget", &TComponent::StaticClass(), props, methods);
    return info;
}

// Asking for the parent's info builds it first if nobody has yet. No members are listed, so the
// published ones come from the parent.
const TClassInfo& TUnknownGadget::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TUnknownGadget>("TUnknownGadget", &TPanelGadget::StaticClass());
    return info;
}

const TClassInfo& TSubGadget::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSubGadget>("TSubGadget", &TPanelGadget::StaticClass());
    return info;
}

namespace {

// Gives the message of a standard exception, or an empty text when nothing was thrown. An
// exception of another type passes through and fails the test.
std::string FailureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// TPanelGadget and TSubGadget are registered with the engine while TUnknownGadget is left out on
// purpose. Both components get names because owned components are looked up by name.
class PublishedAccess : public ::testing::Test {
protected:
    PublishedAccess() {
        Engine.HostClass(&TVOVArray::StaticClass(), TVOVClassKind::ckArray);
        Engine.HostClass(&TPanelGadget::StaticClass());
        Engine.HostClass(&TSubGadget::StaticClass());
        Form.SetName("Form1");
        Button.SetName("BtnOk");
    }
    // The tests call this again to get the expected wrapper, which works because an instance keeps
    // one wrapper while it lives.
    TZOVOrovuzObject* Wrap(TObject& instance) { return DelphiInstanceToScriptObject(&instance, Engine, true); }
    // Indexes or method arguments are pushed on the engine's stack first, and the call is told
    // only how many there are. The target starts as "unchanged", so a read that stores nothing can
    // be told from one that stores an empty value.
    Variant Read(TZOVOrovuzObject* o, const std::string& name, std::initializer_list<Variant> arguments = {}) {
        Engine.PushIndexes(arguments);
        Variant v("unchanged");
        o->GetPublishedProperty(name, static_cast<int>(arguments.size()), v);
        return v;
    }
    void Write(TZOVOrovuzObject* o, const std::string& name, const Variant& v) { o->PutPublishedProperty(name, v); }

    // Members are destroyed in reverse order: Button goes before its owner Form, and both go
    // before the engine that holds their wrappers.
    TClassEngineStandIn Engine;
    TPanelGadget Form{nullptr};
    TPanelGadget Button{&Form};
};

TEST_F(PublishedAccess, EveryKindIsReadAsItsScriptValue) {
    Form.Count = -7;
    Form.Letter = 'Q';
    Form.Sides = {TSide::sdTop, TSide::sdBottom};
    // 2 to the power 40 does not fit 32 bits; it reads as a double, which holds 1099511627776
    // exactly.
    Form.Big = std::int64_t{1} << 40;
    Form.Ratio = 0.25;
    Form.Caption = "text";
    Form.Visible = true;
    Form.Side = TSide::sdRight;
    TZOVOrovuzObject* o = Wrap(Form);
    // The name differs in case from the published "Count", as lookups ignore case.
    EXPECT_EQ(Read(o, "count").VInteger, -7);
    EXPECT_EQ(Read(o, "Letter").Text(), "Q");
    EXPECT_EQ(ToString(Read(o, "Sides")), "[1,3]");
    EXPECT_EQ(Read(o, "Big").VDouble, 1099511627776.0);
    EXPECT_EQ(Read(o, "Ratio").VDouble, 0.25);
    EXPECT_EQ(Read(o, "Caption").Text(), "text");
    EXPECT_EQ(Read(o, "Visible").Type(), varBoolean);
    EXPECT_EQ(Read(o, "Side").VInteger, 2);
    EXPECT_EQ(Read(o, "Fixed").VInteger, 42);
    // A class property holding nil and an event leave the target as it was.
    EXPECT_EQ(Read(o, "Buddy").Text(), "unchanged");
    EXPECT_EQ(Read(o, "OnClick").Text(), "unchanged");
    Form.Buddy = &Button;
    // Once set, the property gives the same wrapper that wrapping Button directly gives.
    EXPECT_EQ(LiveScriptObject(Read(o, "Buddy")), Wrap(Button));
}

TEST_F(PublishedAccess, WritesConvertTheValueToThePropertysKind) {
    TZOVOrovuzObject* o = Wrap(Form);
    struct Case {
        const char* name;
        Variant value;
        // Looks at the fixture's Form when called, so it must run after the write.
        std::function<bool()> stored;
    };
    // The cases run in this order on one Form, and some lean on the one before: "nowhere" names no
    // side, so Side must still hold the sdBottom just written. 2.75 is rounded to 3, 66 becomes
    // the letter 'B', and names of sides and "TRUE" match in any case. A write to Big is expected
    // to leave it at 0.
    const Case cases[] = {
        {"Count", Variant(2.75), [&] { return Form.Count == 3; }},
        {"Count", Variant("12"), [&] { return Form.Count == 12; }},
        {"Letter", Variant(66), [&] { return Form.Letter == 'B'; }},
        {"Side", Variant("SDBOTTOM"), [&] { return Form.Side == TSide::sdBottom; }},
        {"Side", Variant("nowhere"), [&] { return Form.Side == TSide::sdBottom; }},
        {"Side", Variant(1.0), [&] { return Form.Side == TSide::sdTop; }},
        {"Visible", Variant("TRUE"), [&] { return Form.Visible; }},
        {"Visible", Variant(false), [&] { return !Form.Visible; }},
        {"Ratio", Variant("2.5"), [&] { return Form.Ratio == 2.5; }},
        {"Caption", Variant(7), [&] { return Form.Caption == "7"; }},
        {"Sides", Engine.ArrayOf({Variant(0), Variant(2)}), [&] { return Form.Sides == TSides{TSide::sdLeft, TSide::sdRight}; }},
        {"Buddy", ScriptObjectToVariant(Wrap(Button)), [&] { return Form.Buddy == &Button; }},
        {"Big", Variant(5), [&] { return Form.Big == 0; }},
    };
    for (const Case& c : cases) {
        Write(o, c.name, c.value);
        EXPECT_TRUE(c.stored()) << c.name << " := " << ToString(c.value);
    }
    // A number is refused for a class property; the case above shows that a wrapped instance is
    // accepted.
    EXPECT_EQ(FailureOf([&] { Write(o, "Buddy", Variant(1)); }), "Incompatible types");
    EXPECT_EQ(FailureOf([&] { Write(o, "Fixed", Variant(1)); }), "Property Fixed is read-only");
    // An engine that cannot call scripts takes no handlers.
    EXPECT_EQ(FailureOf([&] { Write(o, "OnClick", ScriptObjectToVariant(Wrap(Button))); }), "Incompatible types");
}

TEST_F(PublishedAccess, VariantPropertiesCarryTheValueItself) {
    TZOVOrovuzObject* o = Wrap(Form);
    // One value of each of five types. The type is compared after the write and again after the
    // read, because a conversion could still print the same text.
    const Variant values[] = {Variant("text"), Variant::Int64(std::int64_t{1} << 40), Variant(2.5), Variant::Null(),
                              ScriptObjectToVariant(Wrap(Button))};
    for (const Variant& value : values) {
        Write(o, "extra", value);
        EXPECT_EQ(Form.Extra.Type(), value.Type()) << ToString(value);
        const Variant read = Read(o, "Extra");
        EXPECT_EQ(read.Type(), value.Type()) << ToString(value);
        EXPECT_EQ(ToString(read), ToString(value));
    }

    // A variant array read with indexes gives the element they select and takes the indexes.
    Variant grid;
    const std::int32_t highs[] = {1, 2};
    ArrayCreate(highs, grid);
    const std::int32_t at[] = {1, 2};
    ArrayPut(grid, at, Variant(7));
    Form.Extra = grid;
    // The index "2" is a text and is converted, so the pair selects the element at 1, 2, where 7
    // was put.
    EXPECT_EQ(Read(o, "Extra", {Variant(1), Variant("2")}).VInteger, 7);
    // The read must take its indexes off the stack, or they would be left for the next call.
    EXPECT_EQ(Engine.Arguments.Count(), 0);
    // Without indexes the whole array comes back.
    EXPECT_TRUE(Read(o, "Extra").IsArray());

    // An automation value comes wrapped in a holder object.
    Engine.HostClass(&ActiveXObject::StaticClass());
    auto* automation = new TInterfacedObject;
    Form.Extra = Variant::Interface(varDispatch, automation);
    TZOVOrovuzObject* held = LiveScriptObject(Read(o, "Extra"));
    ASSERT_NE(held, nullptr);
    auto* holder = dynamic_cast<ActiveXObject*>(held->LiveInstance());
    ASSERT_NE(holder, nullptr);
    // The cast picks the interface part of the object, whose address may differ from that of the
    // object itself.
    EXPECT_EQ(holder->Value.VDispatch, static_cast<IInterface*>(automation));
}

TEST_F(PublishedAccess, OwnedComponentsAndPublishedMethods) {
    TZOVOrovuzObject* o = Wrap(Form);
    EXPECT_TRUE(o->HasPublishedProperty("btnOK"));
    // The fixture named the button "BtnOk"; the lookup ignores case here too.
    EXPECT_EQ(LiveScriptObject(Read(o, "btnOK")), Wrap(Button));
    // An owned component can be read by its name but not assigned, and the failure is the one for
    // an unknown name.
    EXPECT_EQ(FailureOf([&] { Write(o, "btnOK", Variant(1)); }), "Property \"btnOK\" not found in TPanelGadget");

    EXPECT_TRUE(o->HasPublishedProperty("add"));
    Form.Caption = "<";
    EXPECT_EQ(Read(o, "Add", {Variant(5), Variant("x")}).Text(), "unchanged");  // a procedure
    // Count started at 0 and Caption at "<", so the call is seen to have run exactly once with 5
    // and "x".
    EXPECT_EQ(Form.Count, 5);
    EXPECT_EQ(Form.Caption, "<x");
    Read(o, "Touch", {ScriptObjectToVariant(Wrap(Button))});
    EXPECT_EQ(Form.Buddy, &Button);
    EXPECT_EQ(Engine.Arguments.Count(), 0);
    // Add takes two arguments. One is refused, not filled up with a default.
    EXPECT_EQ(FailureOf([&] { Read(o, "Add", {Variant(1)}); }), "Too few arguments");
    EXPECT_EQ(FailureOf([&] { Write(o, "Add", Variant(1)); }), "Property \"Add\" not found in TPanelGadget");
    EXPECT_EQ(FailureOf([&] { Read(o, "Nothing"); }), "Property \"Nothing\" not found in TPanelGadget");
    EXPECT_FALSE(o->HasPublishedProperty("Nothing"));
}

TEST_F(PublishedAccess, ForbiddenClassesHideTheirMembersButNotTheirDescendants) {
    Engine.ForbidAllPublishedProperties(&TPanelGadget::StaticClass());
    // Its class derives from the forbidden one but is registered itself, so the inherited members
    // stay visible through it.
    TSubGadget sub(nullptr);
    TZOVOrovuzObject* o = Wrap(Form);
    EXPECT_FALSE(o->HasPublishedProperty("Count"));
    EXPECT_EQ(FailureOf([&] { Read(o, "Count"); }), "Property \"Count\" not found in TPanelGadget");
    EXPECT_EQ(FailureOf([&] { Write(o, "Count", Variant(1)); }), "Property \"Count\" not found in TPanelGadget");
    // The refused write must not have reached the field.
    EXPECT_EQ(Form.Count, 0);
    TZOVOrovuzObject* s = Wrap(sub);
    EXPECT_TRUE(s->HasPublishedProperty("Count"));
    Write(s, "Count", Variant(4));
    EXPECT_EQ(Read(s, "Count").VInteger, 4);
}

TEST_F(PublishedAccess, AnInstanceKeepsOneWrapperWhileItLives) {
    TUnknownGadget unknown(nullptr);
    TZOVOrovuzObject* first = Wrap(unknown);
    // The engine has no record of this class, so the wrapper uses that of the nearest registered
    // ancestor.
    EXPECT_EQ(first->ClassRec->Name, "TPanelGadget");
    const int objects = Engine.ObjectList().Count();
    // Wrapping again must find the existing wrapper; the object count below shows that no spare
    // ones were made.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Wrap(unknown), first);
    EXPECT_EQ(Engine.ObjectList().Count(), objects);

    // A new instance at the address of a freed one gets a wrapper of its own, of either kind.
    auto reborn = [&](auto make) {
        // One buffer serves both instances, which guarantees the same address where the heap would
        // not. It is sized and aligned for TUnknownGadget, the most derived class built in it.
        alignas(TUnknownGadget) unsigned char storage[sizeof(TUnknownGadget)];
        TPanelGadget* gone = make(storage);
        TZOVOrovuzObject* old = Wrap(*gone);
        gone->~TPanelGadget();
        TPanelGadget* next = make(storage);
        const bool fresh = Wrap(*next) != old;
        // Objects built in a buffer are not destroyed with it, so the second one is ended by hand,
        // after the comparison that needs it alive.
        next->~TPanelGadget();
        return fresh;
    };
    EXPECT_TRUE(reborn([](void* at) -> TPanelGadget* { return new (at) TUnknownGadget(nullptr); }));
    EXPECT_TRUE(reborn([](void* at) { return new (at) TPanelGadget(nullptr); }));
}

// The wrapper outlives its instance and can still be asked. The question whether a member exists
// is answered with no, while a read fails with a message of its own and not with "not found".
TEST_F(PublishedAccess, AFreedInstanceHasNoMembers) {
    auto* doomed = new TPanelGadget(nullptr);
    TZOVOrovuzObject* o = Wrap(*doomed);
    delete doomed;
    EXPECT_FALSE(o->HasPublishedProperty("Count"));
    EXPECT_EQ(FailureOf([&] { Read(o, "Count"); }), "Object has been destroyed");
}

}  // namespace
