// Regular-expression literals of dezA run their rows against a recording class registered under
// the name the literal's rows look up, "RegExp": what the rows did to the object (constructor,
// source, flags) is recorded in order, so the test sees exactly the rows' effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Properties.h"
#include "framework/core/TypeInfo.h"
#include "script/host/Registration.h"
#include "script/scripter/tests/HostForm.h"

namespace {

std::vector<std::string> RegExpLog;

// Stands in for the regular-expression class of the library bindings: records its creation and
// every property the literal sets.
class TRecordingRegExp : public TObject {
    TESS_CLASS(TRecordingRegExp)
public:
    TRecordingRegExp() { RegExpLog.push_back("created"); }
    const std::string& GetSource() const { return FSource; }
    void SetSource(std::string value) { Record("source", FSource = std::move(value)); }
    bool GetGlobal() const { return FGlobal; }
    void SetGlobal(bool value) { Record("global", (FGlobal = value) ? "true" : "false"); }
    bool GetIgnoreCase() const { return FIgnoreCase; }
    void SetIgnoreCase(bool value) { Record("ignoreCase", (FIgnoreCase = value) ? "true" : "false"); }
    bool GetMultiline() const { return FMultiline; }
    void SetMultiline(bool value) { Record("multiline", (FMultiline = value) ? "true" : "false"); }

private:
    static void Record(const std::string& name, const std::string& value) { RegExpLog.push_back(name + "=" + value); }
    std::string FSource;
    bool FGlobal = false;
    bool FIgnoreCase = false;
    bool FMultiline = false;
};

const TClassInfo& TRecordingRegExp::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRecordingRegExp::GetSource, &TRecordingRegExp::SetSource>("source", TypeInfos::String),
        Property<&TRecordingRegExp::GetGlobal, &TRecordingRegExp::SetGlobal>("global", TypeInfos::Boolean),
        Property<&TRecordingRegExp::GetIgnoreCase, &TRecordingRegExp::SetIgnoreCase>("ignoreCase", TypeInfos::Boolean),
        Property<&TRecordingRegExp::GetMultiline, &TRecordingRegExp::SetMultiline>("multiline", TypeInfos::Boolean),
    };
    static const TClassInfo info = ClassInfoOf<TRecordingRegExp>("RegExp", &TObject::StaticClass(), props);
    return info;
}

class RegExpLiteral : public ComponentTest {
protected:
    RegExpLiteral() {
        RegExpLog.clear();
        RegisterClassType(&TRecordingRegExp::StaticClass(), -1, 0);
    }
    // What the program printed, one a line, then the error.
    static std::string Run(const std::string& text) {
        THostForm form(text);
        form.Scripter->Run(0, "", 0);
        std::string printed;
        for (const std::string& line : form.Log)
            if (line != "assign") printed += line + "\n";
        if (form.Scripter->IsError()) printed += form.Scripter->GetErrorDescription() + "\n";
        return printed;
    }
    static std::string Log() {
        std::string text;
        for (const std::string& entry : RegExpLog) text += entry + " ";
        return text;
    }
};

TEST_F(RegExpLiteral, MakesTheObjectAndSetsItsSource) {
    EXPECT_EQ(Run("var r = /a+b/;\nprint r.source;"), "a+b\n");
    EXPECT_EQ(Log(), "created source=a+b ");
}

TEST_F(RegExpLiteral, FlagLettersSetTheirPropertiesInOrder) {
    EXPECT_EQ(Run("var r = /x/mGi;\nprint r.global, r.ignoreCase, r.multiline;"), "true\ntrue\ntrue\n");
    EXPECT_EQ(Log(), "created source=x multiline=true global=true ignoreCase=true ");
}

TEST_F(RegExpLiteral, EachEvaluationMakesItsOwnObject) {
    EXPECT_EQ(Run("var r;\nfor (int i = 0; i < 2; i++) {\n  r = /q/;\n  print r.source;\n}"), "q\nq\n");
    EXPECT_EQ(Log(), "created source=q created source=q ");
}

}  // namespace
