#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "editor/fountains/FountainParser.h"
#include "editor/fountains/RubyFountain.h"

// The most stateful parser: Elements is a mode, and a third table indexed by it picks what a
// token starting in that mode is.
//
//   0     normal                       4, 5     inside a here-document ("<<", "<<-")
//   1     inside "=begin" ... "=end"   10-255   inside a literal closed by this byte
//   2     after "def"                  256-259  (through LiteralProc) string, regular expression
//   3     after "class" or "module"
//
// PrevTokens is the kind of the last token, or a marker (59, 61) saying the previous row ended
// with "\" inside a literal; DataStr carries an open here-document's terminator from row to row.
class TRubyFountainParser : public TFountainParser {
    TESS_CLASS(TRubyFountainParser)
public:
    explicit TRubyFountainParser(TFountain* fountain);
    TTokenKind NextToken() override;
    void LastTokenBracket(int index, const TRowAttributeStringList& list, TRowAttributeData& data) override;
    TFountainColor* TokenToFountainColor() override;
    bool IsReserveWord() override;
    virtual bool IsUserkeyWord();

protected:
    void InitMethodTable() override;
    void IntegerProc() override;
    void AnkProc() override;
    void HexProc() override;
    void NormalTokenProc() override;
    void WrappedTokenIsReserveWord(TTokenKind& kind) override;
    TTokenKinds IncludeTabToken() const override;
    virtual void SingleQuotationProc1();
    virtual void DoubleQuotationProc1();
    virtual void BackQuotationProc1();
    virtual void AngleBracketProc();
    virtual void UserKeyWordProc();
    virtual void SharpProc();
    virtual void AtMarkProc();
    virtual void DollarProc();
    virtual void ColonProc();
    virtual void EqualProc();
    virtual void SlashProc();
    virtual void PercentProc();
    virtual void LiteralProc();
    virtual void ZeroProc();
    virtual void BitProc();
    virtual void OctalProc();
    virtual void DecimalProc();
    virtual void StringLiteralProc();
    virtual void OneLineStringLiteralProc();
    virtual void RegexpLiteralProc();
    virtual void OneLineRegexpLiteralProc();
    virtual void InstanceVarProc();
    virtual void ClassVarProc();
    virtual void ConstantProc();
    virtual void RDProc();
    virtual void HereDocumentProc();
    virtual void MethodDefineProc();
    virtual void ModuleClassDefineProc();
    virtual void OrgNormalTokenProc();
    virtual void QuestionProc();

    void OneLineSlashProc();
    static unsigned char ChangeDelimitter(unsigned char delimiter);
    void ReserveAnkProc();
    void BackSlashProc();
    // The word at the position with case, followed by a byte that is no word byte; moves past it.
    bool MatchKeyWordStrictly(std::string_view word);
    bool MatchKeyWordListStrictly(const std::vector<std::string>& list);
    static bool FindStrictly(const std::string& word, const std::vector<std::string>& list);
    bool SetHereEndStr();
    bool SetHereEndStrOfLiteral();

private:
    void CallElementProc(int mode) { Call(FElementTable[mode]); }
    // A literal's body up to its closing delimiter (the low byte of Elements); `escaped` is the
    // marker that says the delimiter at offset 0 was escaped at the end of the previous row.
    void LiteralBody(TTokenKind escaped);
    void StartLiteral(unsigned char delimiter, int procMode);
    bool AfterDot() const { return FP > FBuffer && FP[-1] == '.'; }
    const TRubyFountain& Ruby() const { return *static_cast<const TRubyFountain*>(FFountain); }

    // Copies of the fountain's reserved words and user keywords, renewed when the lists change.
    void RefreshWords();
    const std::vector<std::string>& ReserveWords();
    const std::vector<std::string>& UserKeyWords();

    unsigned FWordsVersion = 0;
    bool FWordsRead = false;
    std::vector<std::string> FReserveWords;
    std::vector<std::string> FUserKeyWords;
    int FHereDocumentStart = 0;
    unsigned char FLiteralDelimiter = 0;
    TTokenProc FElementTable[260];
};
