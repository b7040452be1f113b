#pragma once
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Exception.h"

class TStrings;

// A failure of the regular-expression engine: a pattern that does not compile or an execution
// asked for in a state that cannot run. ErrorOffset is where the compiler stood (0 outside it).
class ERegExpr : public Exception {
public:
    ERegExpr(std::string message, int errorNumber, int errorOffset)
        : Exception(std::move(message)), ErrorNumber(errorNumber), ErrorOffset(errorOffset) {}
    int ErrorNumber;
    int ErrorOffset;
};

// Defaults every new engine copies.
inline bool RegExprModifierI = false;
inline bool RegExprModifierR = true;
inline bool RegExprModifierS = true;
inline bool RegExprModifierG = true;
inline bool RegExprModifierM = false;
inline bool RegExprModifierX = false;  // kept for callers that read it; new engines start without x
inline std::string RegExprSpaceChars = " \t\n\r\f";
inline std::string RegExprWordChars = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
inline std::string RegExprLineSeparators = "\r\n";
inline std::string RegExprLinePairedSeparator = "\r\n";

// A backtracking regular-expression engine over byte text: a pattern is compiled into a byte
// program of linked nodes, which the matcher walks recursively. A double-byte character is two
// independent bytes to it. Positions are 1-based byte positions.
class TRegExpr {
public:
    using TCaseInverter = unsigned char (*)(unsigned char);
    static constexpr int kSlots = 15;        // the whole match and 14 sub-expressions
    static constexpr int kLoopLevels = 10;   // nesting of complex repetitions

    TRegExpr();
    virtual ~TRegExpr();
    TRegExpr(const TRegExpr&) = delete;
    TRegExpr& operator=(const TRegExpr&) = delete;

    static int VersionMajor() { return 0; }
    static int VersionMinor() { return 947; }

    // Raises ERegExpr for the code after recording it.
    [[noreturn]] virtual void Error(int code);
    virtual std::string ErrorMsg(int code);
    int LastError();
    int GetCompilerErrorPos() const;

    const std::string& GetExpression() const { return PatternText; }
    void SetExpression(const std::string& text);
    void Compile();

    bool GetModifier(int index);
    void SetModifier(int index, bool on);
    std::string GetModifierStr() const;
    void SetModifierStr(const std::string& text);
    bool GetModifierI() { return GetModifier(1); }
    void SetModifierI(bool on) { SetModifier(1, on); }
    bool GetModifierG() { return GetModifier(4); }
    void SetModifierG(bool on) { SetModifier(4, on); }
    bool GetModifierM() { return GetModifier(5); }
    void SetModifierM(bool on) { SetModifier(5, on); }

    const std::string& GetLineSeparators() const { return SeparatorList; }
    void SetLineSeparators(const std::string& text);
    std::string GetLinePairedSeparator() const;
    void SetLinePairedSeparator(const std::string& text);
    const std::string& GetSpaceChars() const { return SpaceList; }
    const std::string& GetWordChars() const { return WordList; }

    static unsigned char InvertCaseFunction(unsigned char c);
    TCaseInverter CaseInverter = &InvertCaseFunction;

    void SetInputString(const std::string& text);
    // Back to no input, its memory given back, as a new engine starts.
    void ForgetInput();
    const std::string& GetInputString();
    bool Exec(const std::string& text);
    bool ExecPos(int offset);
    bool ExecNext();
    // The text the pattern stands for byte by byte, which a search finds as it stands; empty for
    // any other pattern. The pattern is compiled first, failing as a search's compiling fails.
    std::string_view WholeLiteralText();
    std::string GetMatch(int index) const;
    int GetMatchPos(int index) const;
    int GetMatchLen(int index) const;
    int GetSubExprMatchCount() const;

    std::string Substitute(const std::string& templ);
    void Split(const std::string& text, TStrings& pieces);
    std::string Replace(const std::string& text, const std::string& replacement, bool useSubstitution);
    std::string Dump();

private:
    // Compiler (two passes: the first only counts the program's size).
    void CompileRegExpr();
    int ParseReg(bool paren, int& flags);
    int ParseBranch(int& flags);
    int ParsePiece(int& flags);
    int ParseQuantifier(int atom, int atomFlags, int& flags);
    int ParseAtom(int& flags);
    int ParseGroupOrModifiers(int& flags);
    int ParseEscape(int& flags);
    int ParseLiteralRun(int& flags);
    int ParseExtendedBlanks();
    int ParseSet();
    void AddSetMembers(std::bitset<256>& set, unsigned char lo, unsigned char hi) const;
    int EmitSet(const std::bitset<256>& members, bool negated);
    unsigned char UnQuoteChar();
    bool BracesAt(const char* p) const;
    bool QuantifierAt(const char* p) const;
    bool AtEnd() const { return ParsePos >= PatternEnd; }
    bool ActiveOn(int bit) const { return (ActiveModifiers & bit) != 0; }

    int EmitNode(int op);
    void EmitC(unsigned char c);
    void EmitInt(std::int32_t value);
    void InsertOperator(int op, int operand, int size);
    void InsertBraces(int op, int atom, std::int32_t min, std::int32_t max);
    void Tail(int p, int val);
    void OpTail(int p, int val);
    void ComplexBraces(int atom, int min, int max, bool lazy);

    void AnalysePrefix(int topFlags);
    void FillFirstCharSet();

    // Matcher.
    bool IsProgrammOk();
    void DiscardProgram();
    bool ExecPrim(int offset);
    bool SearchFrom(const char* start);
    bool SearchAtBytes(const char* start, unsigned char first, unsigned char second);
    bool FindRequiredText(const char* from) const;
    bool FindWholeLiteral(const char* from);
    bool RegMatch(const char* p);
    bool MatchPrim(const std::uint8_t* node);
    bool MatchRepeat(const std::uint8_t* node, const std::uint8_t* next);
    bool MatchLoop(const std::uint8_t* node, const std::uint8_t* next);
    bool MatchLazyLoop(const std::uint8_t* node, const std::uint8_t* next);
    bool MatchOneByte(const std::uint8_t* node, unsigned char c) const;
    bool MatchBackReference(const std::uint8_t* node);
    bool SameText(const char* want, const char* have, long length, bool folded) const;
    bool AtLineStart() const;
    bool AtLineEnd() const;
    bool AtPairedSeparator(const char* p) const;
    bool AtBoundary() const;
    long long RegRepeat(const std::uint8_t* node, long long max, long long& unit);
    bool SlotSet(int index) const;
    void ClearSlots();
    void SetMatchStackFloor();
    void CheckMatchStack();

    std::string DumpOperand(const std::uint8_t* node) const;

public:
    // Pieces of the state that the free routines of the unit and the tests read.
    const std::vector<std::uint8_t>& ProgramBlock() const { return Program; }
    unsigned char LeadByte = 0;
    bool AnchoredStart = false;
    std::string RequiredText() const;
    const std::bitset<256>& StartByteSet() const { return StartBytes; }

private:
    std::string PatternText;
    bool HasPattern = false;
    bool IsCompiled = false;
    std::vector<std::uint8_t> Program;
    int ModifierBits = 0;
    int CodeModifiers = 0;
    int ActiveModifiers = 0;

    // Compiler state.
    const char* ParsePos = nullptr;
    const char* PatternBegin = nullptr;
    const char* PatternEnd = nullptr;
    int GroupCounter = 1;
    bool Sizing = false;
    int EmitPos = 0;
    int CodeSize = 0;

    const std::uint8_t* RequiredStart = nullptr;
    int RequiredLength = 0;
    // A pattern that is one case-sensitive literal and nothing else (most texts a script passes as
    // a pattern): its matches are found by comparing bytes, without the matcher.
    const char* WholeLiteral = nullptr;
    long WholeLiteralLength = 0;
    std::bitset<256> StartBytes;

    // Input and match state.
    std::string InputCopy;
    bool HasInput = false;
    const char* InputBegin = nullptr;
    const char* InputLimit = nullptr;
    const char* Cursor = nullptr;
    const char* SlotStart[kSlots] = {};
    const char* SlotEnd[kSlots] = {};
    int LoopCount[kLoopLevels + 1] = {};
    int LoopLevel = 0;
    const char* MatchStackFloor = nullptr;

    int LastErrorCode = 0;
    std::string SpaceList;
    std::string WordList;
    std::string SeparatorList;
    std::bitset<256> SeparatorSet;
    std::bitset<256> SpaceSet;
    std::bitset<256> WordSet;
    bool PairAssigned = false;
    unsigned char PairHead = 0;
    unsigned char PairTail = 0;
};
