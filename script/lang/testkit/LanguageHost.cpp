/*
 * Runs whole script programs in a script component and records what they print, their errors and
 * their states. The host binds its handlers in the constructor; RunPrinted then resets, runs and
 * joins the log into one text. RunLanguageProgram does this twice on one host to expose leftovers
 * of the first run. TScriptUnitScope brackets a test with the engine's start and finish.
 */
#include "script/lang/testkit/LanguageHost.h"

#include "framework/base/Exception.h"
#include "script/engine/MessageReporter.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScripterUnit.h"

TLanguageHost::TLanguageHost(const std::string& languageName, const std::string& text)
    : TComponent(nullptr), LanguageName(languageName), Text(text) {
    CreateComponent<TDezA>(this);
    CreateComponent<TVezAderAzarir>(this);
    CreateComponent<TZodOvavo>(this);
    CreateComponent<TVuvEdevad>(this);
    Scripter = CreateComponent<ROvaVuzozude>(this);
    Scripter->OnAssignScript = TNotifyEvent::Of<&TLanguageHost::AssignScript>(this);
    // Records the line alone; RunPrinted adds the description afterwards.
    Scripter->Scripter().OnShowError = [this](TObject*) { Log.push_back("error@" + std::to_string(Scripter->GetErrorLine())); };
    // Through the component's events, as a host binds them: binding another event later keeps
    // these.
    Scripter->SetEngineEvent<&TVOVScripterEvents::OnPrint>(ROvaVuzozudePrintEvent::Of<&TLanguageHost::Print>(this));
    Scripter->SetEngineEvent<&TVOVScripterEvents::OnChangeState>(
        ROvaVuzozudeChangeStateEvent::Of<&TLanguageHost::ChangeState>(this));
    // On the engine itself, after the component bound its events there.
    Scripter->Scripter().OnUsedModule = [this](TObject*, const std::string& module, const std::string&, std::string& source) {
        // A module that is not in the map leaves the source untouched.
        if (const auto used = UsedModules.find(module); used != UsedModules.end()) source = used->second;
    };
}

// The language components belong to the local owner and serve only this lookup; the factory is
// returned by value.
TVOVParserFactory LanguageParserFactory(const std::string& languageName) {
    TComponent owner(nullptr);
    const TVovLanguage* const languages[] = {CreateComponent<TDezA>(&owner), CreateComponent<TVezAderAzarir>(&owner),
                                             CreateComponent<TZodOvavo>(&owner), CreateComponent<TVuvEdevad>(&owner)};
    for (const TVovLanguage* language : languages)
        if (language->GetLanguageName() == languageName) return language->GetVOVParserClass();
    throw Exception("Unregistered language");
}

void TLanguageHost::AssignScript(TObject*) {
    Log.push_back("assign");
    Scripter->ResetScripter();
    Scripter->AddModule("main", LanguageName);
    Scripter->AddCode("main", Text);
}

// For vuvEdevad, the texts "a", "b", "\r\n", "\r\n", "c" become the entries "ab", "" and "c": a
// line end closes an open entry, or adds an empty one when none is open. Other languages get one
// entry per text.
void TLanguageHost::Print(TObject*, const std::string& text) {
    if (LanguageName != "vuvEdevad") return Log.push_back(text);
    if (text == "\r\n") {
        if (!FLineOpen) Log.emplace_back();
        FLineOpen = false;
        return;
    }
    // FLineOpen is true only after an entry was added, and RunPrinted clears it together with the
    // log, so back() has an entry to extend.
    if (FLineOpen) Log.back() += text;
    else Log.push_back(text);
    FLineOpen = true;
}

// The digits are joined without separators and pile up over several runs, since RunPrinted does
// not clear them.
void TLanguageHost::ChangeState(TObject*, std::int32_t, std::int32_t state) { States += std::to_string(state); }

std::string TLanguageHost::RunPrinted() {
    Log.clear();
    FLineOpen = false;
    Scripter->ResetScripter();
    Scripter->Run(0, "", 0);
    // On an error the description goes in before the last line end: "error@3\n" becomes "error@3:
    // text\n".
    std::string printed;
    for (const std::string& line : Log)
        if (line != "assign") printed += line + "\n";
    // An error the show-error handler missed shows as a line without "error@".
    if (Scripter->IsError())
        printed.insert(printed.empty() ? 0 : printed.size() - 1, ": " + Scripter->GetErrorDescription());
    return printed;
}

std::string RunLanguageProgram(const std::string& languageName, const TLanguageProgram& program, bool fastForms) {
    TLanguageHost host(languageName, program.Text);
    host.UsedModules = program.Used;
    host.Scripter->SetOptimization(fastForms);
    const std::string printed = host.RunPrinted();
    const std::string again = host.RunPrinted();
    // When the runs differ, both outputs are returned, so the comparison with the expected text
    // fails and shows the second run too.
    return again == printed ? printed : printed + "second run:\n" + again;
}

// Writes into the scope's Shown, which is declared before the reporter and so is built earlier and
// destroyed later.
struct TScriptUnitScope::TReporter : TVOVMessageReporter {
    explicit TReporter(std::vector<std::string>& shown) : Shown(shown) {}
    void Show(const std::string& caption, const std::string& text, TVOVMessageIcon) override {
        Shown.push_back(caption + "|" + text);
    }
    std::vector<std::string>& Shown;
};

TScriptUnitScope::TScriptUnitScope() : FReporter(std::make_unique<TReporter>(Shown)) {
    InitScripterUnit();
    SetMessageReporter(FReporter.get());
}

TScriptUnitScope::~TScriptUnitScope() {
    // The reporter is detached first because it is freed right after this body; messages shown
    // while the unit finishes are not kept.
    SetMessageReporter(nullptr);
    FinishScripterUnit();
}
