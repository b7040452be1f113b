#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "textlib/grep/LineInfo.h"
#include "textlib/grep/LineSearchDFA.h"
#include "textlib/grep/RegularExpression.h"
#include "textlib/grep/TxtFile.h"

// Searches one text file at a time (Shift-JIS, CR LF, LF or CR line ends) for the pattern and
// reports every line that holds a match of at least one character, once, in file order. "^" and
// "$" match at the line ends themselves.
class TGrep : public TRegularExpression {
public:
    using TGrepOnMatch = std::function<void(TGrep& sender, const RE_LineInfo_t& lineInfo)>;

    TGrep();
    ~TGrep() override;

    // Compiles the pattern and chooses the search: a plain literal is looked for as text.
    void SetRegExp(const std::string& pattern) override;
    WChar GetLineHeadWChar() const override { return 0x0A; }
    WChar GetLineTailWChar() const override { return 0x0A; }

    // Searches the file. Raises EFileNotFound when it cannot be opened or read, EGrepCancel when
    // Cancel is found set (also when it is set before the call: a cancel is never lost between files).
    void GrepProc(const std::string& fileName);

    TGrepOnMatch OnMatch;
    bool Cancel = false;
    // Runs the host's pending messages, after each block read and before each reported line, so
    // that the host can set Cancel while a file is searched.
    std::function<void()> OnProcessMessages;

private:
    void GrepByStr(const std::string& fileName);
    void GrepByRegExp(const std::string& fileName);
    void GrepByLine(const std::string& fileName);
    void Report(const RE_LineInfo_t& lineInfo);

    bool FUseLiteral = false;
    std::vector<WChar> FLiteral;  // the characters of a plain literal pattern
    std::vector<std::string> FRequired;  // strings one of which every match holds, when known
    bool FRequiredBeginsMatch = false;   // ... and begins with
    bool FCrossesLines = false;          // a match can hold an LF besides the line codes
    std::unique_ptr<LineSearchDFA> FLineSearch;  // made on first use, kept from file to file
    TTxtBuffer FBuffer;                          // read into, file after file
};
