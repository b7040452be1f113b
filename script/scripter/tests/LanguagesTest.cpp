// Language components and script components of one owner bind whichever is made first.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Component.h"
#include "framework/core/Properties.h"
#include "script/engine/MessageReporter.h"
#include "script/lang/Parser.h"
#include "script/lang/dezA/DezAParser.h"
#include "script/lang/KeywordList.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ScripterFixture.h"

namespace {

// A second language for the tests, compiled by the dezA parser.
class TOtherLanguage : public TVovLanguage {
public:
    // The convention set here reaches the bound parser: it is the 3 in the "other .ot 3;" that the
    // tests expect.
    explicit TOtherLanguage(TComponent* owner) : TVovLanguage(owner) { CallConvention = ccStdCall; }
    // Hands out a factory instead of a parser, so each call of the factory gives its caller a new
    // parser to own.
    TVOVParserFactory GetVOVParserClass() const override {
        return [] { return std::unique_ptr<TVOVParser>(std::make_unique<TVOVCParser>()); };
    }
    std::string GetLanguageName() const override { return "other"; }
    // Given without a dot, yet the bound parser reports ".ot": the dot is added on the way to the
    // parser.
    std::string GetFileExt() const override { return "ot"; }
};

class LanguagesTest : public ::testing::Test {
protected:
    LanguagesTest() { InitScripterUnit(); }
    // The components must go while the unit is still initialised. Left to the member's own
    // destructor, Owner would be destroyed after this body, and so after FinishScripterUnit.
    ~LanguagesTest() override {
        Owner.reset();
        FinishScripterUnit();
    }
    // "name ext convention" of each parser of the component.
    static std::string Parsers(ROvaVuzozude& scripter) {
        std::string out;
        // The component's language count bounds the index into the engine's parser list, so this
        // relies on one parser for each bound language. The order of the text is the order in
        // which they were bound.
        for (int i = 0; i < scripter.LanguageCount(); ++i) {
            const TVOVParser* p = scripter.Scripter().Parsers.GetParser(i);
            out += p->LanguageName + " " + p->FileExt + " " + std::to_string(p->CallConvention) + ";";
        }
        return out;
    }
    std::unique_ptr<TComponent> Owner = std::make_unique<TComponent>(nullptr);
};

}  // namespace

// Each half uses an owner of its own, as binding goes by shared ownership. The first makes the
// script component last, the second makes it first, and both must end with the same parsers in the
// same order.
TEST_F(LanguagesTest, BindInEitherOrder) {
    // Languages first.
    CreateComponent<TDezA>(Owner.get());
    CreateComponent<TOtherLanguage>(Owner.get());
    auto* first = CreateComponent<ROvaVuzozude>(Owner.get());
    EXPECT_EQ(Parsers(*first), "dezA .pc 2;other .ot 3;");
    // Component first.
    auto owner2 = std::make_unique<TComponent>(nullptr);
    auto* second = CreateComponent<ROvaVuzozude>(owner2.get());
    // Nothing is bound yet. The languages made below attach themselves to this existing component,
    // with no call on the component itself.
    EXPECT_EQ(second->LanguageCount(), 0);
    auto* dezA = CreateComponent<TDezA>(owner2.get());
    CreateComponent<TOtherLanguage>(owner2.get());
    EXPECT_EQ(Parsers(*second), "dezA .pc 2;other .ot 3;");
    // Looked up in another case than the name's own, and still found.
    EXPECT_EQ(second->FindLanguage("DEZA"), dezA);
    EXPECT_EQ(second->GetLanguage(0), dezA);
    ASSERT_EQ(dezA->Scripters().size(), 1u);
    EXPECT_EQ(dezA->Scripters()[0], second);
    EXPECT_TRUE(dezA->DeclareVariables);
    EXPECT_EQ(dezA->GetCompilerDirectives()->GetTextStr(), "WIN32\r\n");
}

// Covers the three ways a binding can end or fail to start: a second language of a name already
// bound, a language deleted before its component, and a component deleted before its languages.
TEST_F(LanguagesTest, DuplicateAndDestroyedLanguages) {
    auto* scripter = CreateComponent<ROvaVuzozude>(Owner.get());
    auto* dezA = CreateComponent<TDezA>(Owner.get());
    auto* duplicate = CreateComponent<TDezA>(Owner.get());
    auto* other = CreateComponent<TOtherLanguage>(Owner.get());
    // Three language components but two bindings: the second TDezA has the name of the first and
    // stays unbound, so its list of scripters is empty.
    EXPECT_EQ(scripter->LanguageCount(), 2);
    EXPECT_TRUE(duplicate->Scripters().empty());
    // The unbound duplicate takes nothing with it.
    delete duplicate;
    EXPECT_EQ(scripter->FindLanguage("dezA"), dezA);
    delete other;
    EXPECT_EQ(scripter->FindLanguage("other"), nullptr);
    EXPECT_EQ(Parsers(*scripter), "dezA .pc 2;");
    // A component going first leaves its languages unbound.
    delete scripter;
    EXPECT_TRUE(dezA->Scripters().empty());
    // The keyword list and the case rule are answered through a binding. Once unbound, the
    // language returns null and false, so a caller has to check the keyword list before using it.
    EXPECT_EQ(dezA->GetKeywords(), nullptr);
    EXPECT_FALSE(dezA->GetCaseSensitive());
}

TEST_F(LanguagesTest, ExtensionsAndNames) {
    auto* scripter = CreateComponent<ROvaVuzozude>(Owner.get());
    auto* dezA = CreateComponent<TDezA>(Owner.get());
    CreateComponent<TOtherLanguage>(Owner.get());
    // Extensions match with or without the leading dot and in either case. The failure text shows
    // the normalised form: "pas" is reported as ".PAS".
    EXPECT_EQ(scripter->FileExtToLanguageName("ot"), "other");
    EXPECT_EQ(scripter->FileExtToLanguageName(".PC"), "dezA");
    dezA->SetFileExt("c");
    // The extension is given back as it was set, without a dot, whereas SetIncludeFileExt further
    // down turns "h" into ".h".
    EXPECT_EQ(dezA->GetFileExt(), "c");
    EXPECT_EQ(scripter->FileExtToLanguageName("c"), "dezA");
    EXPECT_EQ(scripter->FileExtToLanguageName(".c"), "dezA");
    try {
        scripter->FileExtToLanguageName("pas");
        FAIL() << "no failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Incorrect file extension .PAS");
    }
    // Renaming a bound language takes effect in the component's lookup at once. The old name stops
    // finding it, and the binding survives, as the keyword list is still there.
    dezA->SetLanguageName("cee");
    EXPECT_EQ(scripter->FindLanguage("cee"), dezA);
    EXPECT_EQ(scripter->FindLanguage("dezA"), nullptr);
    EXPECT_NE(dezA->GetKeywords(), nullptr);
    EXPECT_TRUE(dezA->GetCaseSensitive());
    dezA->SetIncludeFileExt("h");
    EXPECT_EQ(dezA->GetIncludeFileExt(), ".h");
}

namespace {

// The application's four language components, made in the order its main form makes them.
void MakeTheFourLanguages(TComponent* owner) {
    CreateComponent<TDezA>(owner);
    CreateComponent<TVuvEdevad>(owner);
    CreateComponent<TZodOvavo>(owner);
    CreateComponent<TVezAderAzarir>(owner);
}

// Climbs from the class through its parents, because an inherited property is listed by the
// ancestor that declares it. The name must match exactly, case included.
bool Publishes(TClass cls, std::string_view name) {
    for (TClass c = cls; c; c = c->Parent)
        for (const TPropInfo& prop : c->Properties)
            if (prop.Name == name) return true;
    return false;
}

}  // namespace

TEST_F(LanguagesTest, TheFourLanguagesBindInEitherOrderWithTheirDefaults) {
    // The order is that of creation in MakeTheFourLanguages, and the digit is the call convention,
    // which differs between languages: 2, 0, 3 and 3.
    const std::string expected = "dezA .pc 2;vuvEdevad .pp 0;zodOvavo .pb 3;vezAderAzarir .js 3;";
    MakeTheFourLanguages(Owner.get());
    EXPECT_EQ(Parsers(*CreateComponent<ROvaVuzozude>(Owner.get())), expected);
    auto owner2 = std::make_unique<TComponent>(nullptr);
    auto* second = CreateComponent<ROvaVuzozude>(owner2.get());
    MakeTheFourLanguages(owner2.get());
    EXPECT_EQ(Parsers(*second), expected);

    struct Case {
        const char* name;
        bool namespaceAsModule, javaScriptOperators, declareVariables, caseSensitive, initArrays, vbArrays;
    };
    // The flags stand in the order of the struct's members. The last two say whether the class
    // publishes the property, not what value the switch has.
    const Case cases[] = {
        {"dezA", false, false, true, true, false, false},
        {"vuvEdevad", true, false, true, false, true, false},
        {"zodOvavo", false, false, true, false, false, true},
        {"vezAderAzarir", false, true, false, true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Taken from the second component, whose languages were made after it, so the defaults are
        // checked on late-bound languages.
        const TVovLanguage* language = second->FindLanguage(k.name);
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->GetLanguageName(), k.name);
        EXPECT_EQ(language->NamespaceAsModule, k.namespaceAsModule);
        EXPECT_EQ(language->JavaScriptOperators, k.javaScriptOperators);
        EXPECT_EQ(language->DeclareVariables, k.declareVariables);
        EXPECT_EQ(language->GetCaseSensitive(), k.caseSensitive);
        EXPECT_TRUE(language->LongStrLiterals);
        EXPECT_EQ(language->GetCompilerDirectives()->GetTextStr(), "WIN32\r\n");
        // Each class publishes its name and extension; only two publish an array switch.
        EXPECT_TRUE(Publishes(language->ClassType(), "LanguageName"));
        EXPECT_TRUE(Publishes(language->ClassType(), "FileExt"));
        EXPECT_EQ(Publishes(language->ClassType(), "InitArrays"), k.initArrays);
        EXPECT_EQ(Publishes(language->ClassType(), "VBArrays"), k.vbArrays);
        // Stored descriptions can name the class.
        EXPECT_EQ(GetClass(language->ClassType()->Name), language->ClassType());
    }
}

TEST_F(LanguagesTest, ZodOvavoIsCaseBlindWithItsKeywordList) {
    auto* scripter = CreateComponent<ROvaVuzozude>(Owner.get());
    MakeTheFourLanguages(Owner.get());
    const TVovLanguage* language = scripter->FindLanguage("zodOvavo");
    ASSERT_NE(language, nullptr);
    const TKeywordList* keywords = language->GetKeywords();
    ASSERT_NE(keywords, nullptr);
    // "INHERITS" stands twice.
    EXPECT_EQ(keywords->Count(), 74);
    EXPECT_EQ(keywords->Get(0), "ALIAS");
    EXPECT_EQ(keywords->Get(24), "INHERITS");
    EXPECT_EQ(keywords->Get(29), "INHERITS");
    EXPECT_EQ(keywords->Get(73), "PRINTLN");
    EXPECT_FALSE(language->GetCaseSensitive());
    scripter->AddModule("main", "zodOvavo");
    // Keywords and the variable are each spelt in several cases. The compile succeeds only if DIM,
    // THEN and "End iF" are recognised in the spelling used here.
    scripter->AddCode("main", "DIM Total\r\nif TOTAL = 0 THEN\r\n  total = 1\r\nEnd iF\r\n");
    EXPECT_TRUE(scripter->Compile(false)) << scripter->GetErrorDescription();
}

TEST_F(LanguagesTest, AModuleCompilesOnlyWhileItsLanguageComponentExists) {
    TRecordingReporter reporter;
    SetMessageReporter(&reporter);
    auto* scripter = CreateComponent<ROvaVuzozude>(Owner.get());
    MakeTheFourLanguages(Owner.get());
    const std::pair<const char*, const char*> modules[] = {
        {"zodOvavo", "Dim x\r\nx = 1\r\n"},
        {"vuvEdevad", "var x: Integer;\r\nx := 1;\r\n"},
    };
    for (const auto& [language, code] : modules) {
        SCOPED_TRACE(language);
        // Both rounds use the module name "main", so the module of the round before has to be
        // cleared away first.
        scripter->ResetScripter();
        scripter->AddModule("main", language);
        scripter->AddCode("main", code);
        EXPECT_TRUE(scripter->Compile(false)) << scripter->GetErrorDescription();
    }
    EXPECT_TRUE(reporter.Shown.empty());
    // Without the language component the module's language is unknown to the component.
    delete scripter->FindLanguage("zodOvavo");
    EXPECT_EQ(scripter->FindLanguage("zodOvavo"), nullptr);
    scripter->ResetScripter();
    scripter->AddModule("main", "zodOvavo");
    try {
        // CompileModule lets the failure out as an exception, which is how the message can be read
        // here.
        scripter->CompileModule("main", false);
        ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unregistered language");
    }
    // The reporter is a local of this test and dies before the fixture destroys its components, so
    // the global pointer to it must be cleared first.
    SetMessageReporter(nullptr);
}

TEST_F(LanguagesTest, VezAderAzarirModulesCompileWithTheLanguagesKeywords) {
    auto* scripter = CreateComponent<ROvaVuzozude>(Owner.get());
    MakeTheFourLanguages(Owner.get());
    const TVovLanguage* language = scripter->FindLanguage("vezAderAzarir");
    ASSERT_NE(language, nullptr);
    ASSERT_NE(language->GetKeywords(), nullptr);
    // The indexes run from 0 to 41. "this" is not in the list, so IndexOf gives -1 for it.
    EXPECT_EQ(language->GetKeywords()->Count(), 42);
    EXPECT_EQ(language->GetKeywords()->Get(0), "base");
    EXPECT_EQ(language->GetKeywords()->Get(41), "property");
    EXPECT_EQ(language->GetKeywords()->IndexOf("this"), -1);
    EXPECT_TRUE(language->GetCaseSensitive());
    scripter->AddModule("main", "vezAderAzarir");
    scripter->AddCode("main", "x = 1\r\nfunction f(a) { return a + x }\r\n");
    EXPECT_TRUE(scripter->Compile(false)) << scripter->GetErrorDescription();
}
