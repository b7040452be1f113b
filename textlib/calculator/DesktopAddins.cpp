/*
 * Carries out the calculator functions that talk to the user or act on the system. They share the
 * add-in signature of a value array and its last index, and apart from Rand they hand their work
 * to the object from CalcDesktop(). InputBox and Rand return a value of their own; the others
 * return 0, which then stands in the expression. None of them looks at the last index, so those
 * that read Values[0] need a registered minimum of one argument.
 */
#include "textlib/calculator/DesktopAddins.h"

#include <chrono>
#include <random>

#include "framework/core/Conversions.h"
#include "framework/core/ConvertError.h"
#include "textlib/calculator/CalcDesktop.h"

namespace calcaddins {

// Windowsを再起動します。よろしいですか？
const char kRebootQuestion[] = "Windows\x82\xf0\x8d\xc4\x8b\x4e\x93\xae\x82\xb5\x82\xdc\x82\xb7\x81\x42\x82\xe6\x82\xeb"
                               "\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";
// Windowsを終了します。よろしいですか？
const char kShutdownQuestion[] = "Windows\x82\xf0\x8f\x49\x97\xb9\x82\xb5\x82\xdc\x82\xb7\x81\x42\x82\xe6\x82\xeb\x82\xb5"
                                 "\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";
// Windowsをログオフします。よろしいですか？
const char kLogoffQuestion[] = "Windows\x82\xf0\x83\x8d\x83\x4f\x83\x49\x83\x74\x82\xb5\x82\xdc\x82\xb7\x81\x42\x82\xe6"
                               "\x82\xeb\x82\xb5\x82\xa2\x82\xc5\x82\xb7\x82\xa9\x81\x48";

namespace {

std::mt19937& RandomGenerator() {
    // Built on first use with the standard's fixed default seed, so until SeedRand runs the
    // sequence is the same in each process.
    static std::mt19937 generator;
    return generator;
}

// Ending the session closes every page unsaved, so it happens only after the user says yes.
double ExitWindowsAfterAsking(const char* question, TExitWindowsKind kind) {
    TCalcDesktop& desktop = CalcDesktop();
    // The result is 0 for either answer, so the expression cannot tell whether the user agreed.
    if (desktop.AskYesNo(question)) desktop.EndSession(kind);
    return 0;
}

}  // namespace

void SeedRand() {
    std::random_device device;
    const auto now = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The clock is mixed in because random_device may be deterministic on some platforms.
    std::seed_seq seeds{device(), now};
    RandomGenerator().seed(seeds);
}

double InputBox(const double*, int) {
    // 値を入力して下さい。(文字列不可)
    const std::string text = CalcDesktop().InputBox(
        "Input Box",
        "\x92\x6c\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x81\x42(\x95\xb6\x8e\x9a\x97\xf1\x95\x73"
        "\x89\xc2)",
        "0");
    return StrToFloat(text);
}

double ShowMessage(const double* Values, int) {
    CalcDesktop().ShowMessage(FloatToStr(Values[0]));
    return 0;
}

double Screen(const double*, int) {
    CalcDesktop().StartScreenSaver();
    return 0;
}

// A whole number n from 1 up gives 1..n; anything else (a fraction, 0, a negative count) gives 1.
double Rand(const double* Values, int) {
    // The count goes through its text: 2.5 is written with its fraction, does not read as an
    // integer and falls back to 0.
    const std::int32_t range = StrToIntDef(FloatToStr(Values[0]), 0);
    if (range < 1) return 1;
    // Both ends are included, so a range of 6 gives 1 to 6.
    return std::uniform_int_distribution<std::int32_t>(1, range)(RandomGenerator());
}

double TaskBar(const double* Values, int) {
    CalcDesktop().ShowTaskBar(Values[0] != 0);
    return 0;
}

double DelRecent(const double*, int) {
    CalcDesktop().ClearRecentDocuments();
    return 0;
}

double Reboot(const double*, int) { return ExitWindowsAfterAsking(kRebootQuestion, ewReboot); }
double Shutdown(const double*, int) { return ExitWindowsAfterAsking(kShutdownQuestion, ewPowerOff); }
double Logoff(const double*, int) { return ExitWindowsAfterAsking(kLogoffQuestion, ewLogOff); }

double Empty(const double*, int) {
    CalcDesktop().EmptyRecycleBin();
    return 0;
}

double Sleep(const double* Values, int) {
    const std::string text = FloatToStr(Values[0]);
    // Read through text as in Rand, but with StrToInt, which has no fallback, so a fraction is an
    // error here and not a default.
    const std::int32_t seconds = StrToInt(text);
    // A negative whole number such as -3 gets through StrToInt and has to be refused separately.
    if (seconds < 0) throw EConvertError("'" + text + "' is not a valid number of seconds");
    CalcDesktop().Sleep(seconds);
    return 0;
}

double Cmd(const double*, int) {
    CalcDesktop().OpenCommandPrompt();
    return 0;
}

}  // namespace calcaddins
