// The class library's free routines: the class registry's aliases, component registrations,
// integer names, text cutting and hexadecimal, references between roots and global loading,
// and the type information of its enumerations.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Widget.h"
#include "framework/core/Bits.h"
#include "framework/core/ClassRegistry.h"
#include "framework/core/Color.h"
#include "framework/core/ComponentRegistry.h"
#include "framework/core/GlobalFixups.h"
#include "framework/core/IdentMaps.h"
#include "framework/core/LibraryTypeInfos.h"
#include "framework/core/OrderedList.h"
#include "framework/core/Parser.h"
#include "framework/core/StringList.h"
#include "framework/core/ObjectText.h"
#include "framework/core/Identifiers.h"
#include "framework/core/StringStream.h"
#include "framework/core/TextRoutines.h"

namespace {

// Names are looked up without regard to case. Unregistering goes by class, so it takes the alias
// along with the class's own name.
TEST(ClassRegistry, AliasesFindTheClassAndUnregisteringTakesEveryName) {
    RegisterClass(&TBits::StaticClass());
    RegisterClassAlias(&TBits::StaticClass(), "TBitRow");
    EXPECT_EQ(GetClass("tbitrow"), &TBits::StaticClass());
    EXPECT_EQ(FindClass("TBits"), &TBits::StaticClass());
    UnRegisterClasses({&TBits::StaticClass()});
    EXPECT_EQ(GetClass("TBitRow"), nullptr);
    EXPECT_EQ(GetClass("TBits"), nullptr);

    RegisterClasses({&TStack::StaticClass(), &TQueue::StaticClass()});
    // The registry is shared by the whole program, and clearing the program's own classes would
    // break tests that run later. A class is remembered only if its name currently leads to it, so
    // the loop at the end does not register one that was not registered before.
    std::vector<TClass> registered;  // to put back what other tests read
    for (TClass cls : KnownClasses())
        if (GetClass(cls->Name) == cls) registered.push_back(cls);
    UnRegisterModuleClasses(nullptr);  // the program's own classes
    EXPECT_EQ(GetClass("TStack"), nullptr);
    EXPECT_EQ(GetClass("TQueue"), nullptr);
    for (TClass cls : registered) RegisterClass(cls);
}

TEST(ComponentRegistry, KeepsWhatItWasGiven) {
    // The registry may already hold entries of other tests, so positions are counted from here.
    // Each class given to RegisterComponents makes one entry, hence two more.
    const std::size_t before = RegisteredComponents().size();
    RegisterComponents("Samples", {&TWidget::StaticClass(), &TComponent::StaticClass()});
    RegisterNoIcon({&TWidget::StaticClass()});
    RegisterNonActiveX({&TWidget::StaticClass()}, axrIncludeDescendants);
    const auto components = RegisteredComponents();
    // The ASSERT guards the two indexed reads that follow.
    ASSERT_EQ(components.size(), before + 2);
    EXPECT_EQ(components[before].Page, "Samples");
    EXPECT_EQ(components[before + 1].Class, &TComponent::StaticClass());
    EXPECT_EQ(RegisteredNoIcon().back(), &TWidget::StaticClass());
    EXPECT_EQ(RegisteredNonActiveX().back().second, axrIncludeDescendants);
    EXPECT_EQ(FindRootDesigner(nullptr), nullptr);
    CurrentGroup = 7;
    EXPECT_EQ(CurrentGroup, 7);
    // CurrentGroup is global, so it is put back to zero for later tests.
    CurrentGroup = 0;
}

TEST(IdentMaps, NamesBothWaysAndRegisteredLookUps) {
    std::int32_t value = 0;
    EXPECT_TRUE(IdentToInt("CLRED", value, ColorNames));
    EXPECT_EQ(value, clRed);
    std::string name;
    EXPECT_TRUE(IntToIdent(clRed, name, ColorNames));
    EXPECT_EQ(name, "clRed");
    EXPECT_FALSE(IdentToInt("clNoSuch", value, ColorNames));
    EXPECT_FALSE(IntToIdent(0x123456, name, ColorNames));
    EXPECT_EQ(name, "clRed");  // left alone when there is no name

    // The type is registered by its address and stays registered after the test, so it needs
    // static storage.
    static constexpr TTypeInfo Level = IntegerTypeInfo("TLevel");
    EXPECT_FALSE(FindIntToIdent(&Level));
    // Each comma expression stores the result and yields true, and it runs only after the
    // comparison succeeds, so a failed look-up leaves the output alone.
    RegisterIntegerConsts(
        &Level, [](const std::string& ident, std::int32_t& v) { return ident == "High" && (v = 9, true); },
        [](std::int32_t v, std::string& ident) { return v == 9 && (ident = "High", true); });
    ASSERT_TRUE(FindIdentToInt(&Level));
    // The first call finds the function registered for the type, the second runs it on the name.
    EXPECT_TRUE(FindIdentToInt(&Level)("High", value));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(FindIntToIdent(&Level)(9, name));
    EXPECT_EQ(name, "High");
    // A type that names its values itself is looked up over its own names.
    static constexpr TIdentMapEntry Names[] = {{1, "One"}};
    // With Names built into the type, the look-up works without RegisterIntegerConsts and ignores
    // case.
    static constexpr TTypeInfo Named = IntegerTypeInfo("TNamed", Names);
    EXPECT_TRUE(FindIdentToInt(&Named)("one", value));
    EXPECT_EQ(value, 1);
}

TEST(TextRoutines, ExtractStringsCutsAtSeparatorsOutsideQuotes) {
    // Empty items are skipped, so ",,a,," yields only "a". Items keep their quotes, and a doubled
    // quote does not end the quoted part.
    struct Case {
        char Separator;
        const char* Content;
        std::vector<std::string> Items;
    } cases[] = {
        {',', "a,b, c", {"a", "b", "c"}},
        {';', "  a ; b\r\nc", {"a ", "b", "c"}},  // line ends cut too; white space only before
        {',', "'x,y',z", {"'x,y'", "z"}},
        {',', "\"say \"\"hi\"\"\",end", {"\"say \"\"hi\"\"\"", "end"}},
        {',', ",,a,,", {"a"}},
        {'\\', "\x83\x5c\\x", {"\x83\x5c", "x"}},  // the trail byte 0x5C is not a separator
        {',', "", {}},
    };
    for (const Case& c : cases) {
        TStringList items;
        EXPECT_EQ(ExtractStrings({c.Separator}, {' '}, c.Content, &items), static_cast<int>(c.Items.size()))
            << c.Content;
        std::vector<std::string> got;
        for (int i = 0; i < items.Count(); ++i) got.push_back(items[i]);
        EXPECT_EQ(got, c.Items) << c.Content;
    }
    // Without a list the items are only counted.
    EXPECT_EQ(ExtractStrings({','}, {}, "a,b", nullptr), 2);
}

// In the text, "second" starts at offset 6 and "third" at 14, behind the CR LF at 12 and 13. A
// position inside a line leads back to these offsets, and one in the first line to the start of
// the text.
TEST(TextRoutines, LineStartAndHexadecimal) {
    const char text[] = "first\nsecond\r\nthird";
    EXPECT_EQ(LineStart(text, text + 3), text);
    EXPECT_EQ(LineStart(text, text + 8), text + 6);
    EXPECT_EQ(LineStart(text, text + 16), text + 14);
    const unsigned char bytes[] = {0x00, 0x7F, 0xA5, 0xFF};
    // Four bytes make eight digits; the ninth element, zeroed here, ends the string for the
    // comparison.
    char hex[9] = {};
    BinToHex(bytes, hex, 4);
    EXPECT_STREQ(hex, "007FA5FF");
    unsigned char back[4] = {};
    // The size and the result count bytes, not digits, and both cases of letter are read.
    EXPECT_EQ(HexToBin("007fa5FF", back, 4), 4);
    EXPECT_EQ(std::memcmp(back, bytes, 4), 0);
    EXPECT_EQ(HexToBin("12G4", back, 2), 1);  // stops at the first non-digit
    EXPECT_EQ(HexToBin("123", back, 2), 1);   // and at an unpaired digit
}

// The finder is registered as a plain function and cannot carry a root itself, so the test hands
// it one through this variable. While it is null the finder finds nothing.
TComponent* KnownRoot = nullptr;
TComponent* FindKnownRoot(std::string_view name) {
    return KnownRoot && SameIdent(KnownRoot->Name(), name) ? KnownRoot : nullptr;
}

TEST(GlobalFixups, AReferenceToAnotherRootWaitsForIt) {
    RegisterWidgetClasses();
    // GlobalFixupCount covers the whole program, so references left waiting by other tests have to
    // go first.
    RemoveFixups(nullptr);
    TStringStream source("object Form1: TWidget\r\n  Buddy = Form2.Target1\r\n"
                         "  object Inner1: TWidget\r\n    Buddy = Form2.Target1\r\n  end\r\nend\r\n");
    TStringStream binary("");
    ObjectTextToBinary(source, binary);
    // Writing left the position at the end of the stream; without this the reader would find no
    // data.
    binary.SetPosition(0);
    std::unique_ptr<TComponent> form1(binary.ReadComponent(nullptr));
    auto* widget = static_cast<TWidget*>(form1.get());
    EXPECT_EQ(widget->Buddy, nullptr);
    // Form1 and Inner1 each wait for Form2.Target1, and until then their Buddy stays null.
    EXPECT_EQ(GlobalFixupCount(), 2u);

    TStringList names;
    // This lists the roots being waited for, and Form2 appears once although two references need
    // it. GetFixupInstanceNames below lists the components that wait.
    GetFixupReferenceNames(form1.get(), &names);
    EXPECT_EQ(names.CommaText(), "Form2");
    names.Clear();
    GetFixupInstanceNames(form1.get(), "Form2", &names);
    EXPECT_EQ(names.CommaText(), "Form1,Inner1");

    // Only the name of the root changes: the references now wait for Target1 in Form3.
    RedirectFixupReferences(form1.get(), "Form2", "Form3");
    TWidget form3(nullptr);
    form3.SetName("Form3");
    auto* target = new TWidget(&form3);
    target->SetName("Target1");
    GlobalFixupReferences();  // no finder knows Form3 yet
    EXPECT_EQ(GlobalFixupCount(), 2u);
    // The root is set and the finder registered before the second attempt, since
    // GlobalFixupReferences reaches Form3 only through a finder.
    KnownRoot = &form3;
    RegisterFindGlobalComponent(FindKnownRoot);
    GlobalFixupReferences();
    // The finder must not stay registered, because it would answer with form3 after that has gone
    // out of scope.
    UnregisterFindGlobalComponent(FindKnownRoot);
    EXPECT_EQ(widget->Buddy, target);
    EXPECT_EQ(static_cast<TWidget*>(form1->FindComponent("Inner1"))->Buddy, target);
    EXPECT_EQ(GlobalFixupCount(), 0u);
    EXPECT_EQ(FindNestedComponent(&form3, "Target1"), target);
    // A dotted path is followed step by step; if its last step is missing the result is null, not
    // the component reached so far.
    EXPECT_EQ(FindNestedComponent(&form3, "Target1.None"), nullptr);

    // Reading the same bytes again creates new waiting references to Form2. These are dropped by
    // name without being resolved, which brings the count back to zero.
    binary.SetPosition(0);
    std::unique_ptr<TComponent> again(binary.ReadComponent(nullptr));
    RemoveFixupReferences(again.get(), "Form2");
    EXPECT_EQ(GlobalFixupCount(), 0u);
}

TEST(GlobalFixups, GlobalLoadingHoldsLoadedBackUntilNotified) {
    RegisterWidgetClasses();
    TStringStream source("object Form1: TWidget\r\nend\r\n");
    TStringStream binary("");
    ObjectTextToBinary(source, binary);
    // Loading has to begin before the component is read; otherwise the reader would call Loaded at
    // once and the count of zero below would fail.
    BeginGlobalLoading();
    binary.SetPosition(0);
    std::unique_ptr<TComponent> form(binary.ReadComponent(nullptr));
    auto* widget = static_cast<TWidget*>(form.get());
    EXPECT_EQ(widget->LoadedCalls, 0);
    // The notification comes before the end of global loading. After both calls the count is one,
    // so Loaded was not called twice.
    NotifyGlobalLoading();
    EndGlobalLoading();
    EXPECT_EQ(widget->LoadedCalls, 1);
    EXPECT_FALSE(GlobalLoadingActive());
}

TEST(LibraryTypeInfos, EnumerationsNameTheirValuesInOrder) {
    // The position of a name in Values is its expected ordinal, so the order of each list matters:
    // "vaInt64" stands at 19.
    struct Case {
        const TTypeInfo& Type;
        const char* Name;
        std::vector<std::string> Values;
    } cases[] = {
        {TypeInfos::Alignment, "TAlignment", {"taLeftJustify", "taRightJustify", "taCenter"}},
        {TypeInfos::BiDiMode, "TBiDiMode", {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}},
        {TypeInfos::Duplicates, "TDuplicates", {"dupIgnore", "dupAccept", "dupError"}},
        {TypeInfos::ListNotification, "TListNotification", {"lnAdded", "lnExtracted", "lnDeleted"}},
        {TypeInfos::StreamOwnership, "TStreamOwnership", {"soReference", "soOwned"}},
        {TypeInfos::ValueType, "TValueType",
         {"vaNull", "vaList", "vaInt8", "vaInt16", "vaInt32", "vaExtended", "vaString", "vaIdent", "vaFalse", "vaTrue",
          "vaBinary", "vaSet", "vaLString", "vaNil", "vaCollection", "vaSingle", "vaCurrency", "vaDate", "vaWString",
          "vaInt64"}},
        {TypeInfos::FilerFlag, "TFilerFlag", {"ffInherited", "ffChildPos", "ffInline"}},
        {TypeInfos::ThreadPriority, "TThreadPriority",
         {"tpIdle", "tpLowest", "tpLower", "tpNormal", "tpHigher", "tpHighest", "tpTimeCritical"}},
        {TypeInfos::Operation, "TOperation", {"opInsert", "opRemove"}},
        {TypeInfos::ActiveXRegType, "TActiveXRegType", {"axrComponentOnly", "axrIncludeDescendants"}},
        {TypeInfos::StreamOriginalFormat, "TStreamOriginalFormat", {"sofUnknown", "sofBinary", "sofText"}},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.Type.Name, c.Name);
        // MaxValue is the last ordinal: three alignments give 2. The ASSERT keeps the loop from
        // asking for names beyond it.
        ASSERT_EQ(c.Type.MaxValue + 1, static_cast<std::int64_t>(c.Values.size())) << c.Name;
        for (std::size_t i = 0; i < c.Values.size(); ++i) EXPECT_EQ(c.Type.EnumName(static_cast<std::int64_t>(i)), c.Values[i]);
    }
    // The enumerations' own values agree with their names.
    EXPECT_EQ(TypeInfos::ValueType.EnumValue("vaInt64"), static_cast<int>(TValueType::vaInt64));
    // Unlike TValueType, this enumeration is compared without a cast, as its values convert to int
    // by themselves.
    EXPECT_EQ(TypeInfos::ThreadPriority.EnumValue("tpTimeCritical"), tpTimeCritical);
    EXPECT_EQ(TypeInfos::StreamOriginalFormat.EnumValue("sofText"), sofText);
}

}  // namespace

namespace {

// ErrorFmt fills in its arguments first and then appends the line of the parser. The 2 after "at"
// is the argument, while the 2 after "on line" comes from the position reached by the two
// NextToken calls.
TEST(Parser, ErrorFmtAndErrorStrNameTheLine) {
    TStringStream text("a\r\nb");
    TParser parser(text);
    parser.NextToken();
    parser.NextToken();
    try {
        parser.ErrorFmt("Bad %s at %d", {"token", 2});
        // Reached only if ErrorFmt returns instead of throwing, which would otherwise go
        // unnoticed.
        FAIL();
    } catch (const EParserError& e) {
        EXPECT_EQ(e.Message(), "Bad token at 2 on line 2");
    }
    EXPECT_THROW(parser.ErrorStr("Plain"), EParserError);
}

}  // namespace
