#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Persistent.h"
#include "framework/core/Variant.h"
#include "script/lib/regexp/RegExpr.h"

class TVOVArray;

// The regular-expression object scripts see: one engine and a search position that successive
// exec calls move on, as scripts of the JavaScript family expect. Texts given as script values
// are taken by their text.
class RegExp : public TPersistent {
    TESS_CLASS(RegExp)
public:
    RegExp();
    ~RegExp() override;

    TRegExpr& RegExpr() { return *FRegExpr; }
    int MatchCount() const { return FRegExpr->GetSubExprMatchCount(); }

    std::string GetSource() const { return FRegExpr->GetExpression(); }
    void SetSource(const std::string& text) { FRegExpr->SetExpression(text); }
    std::string GetInput() const { return FRegExpr->GetInputString(); }
    void SetInput(const std::string& text) { FRegExpr->SetInputString(text); }
    // The script's "global" flag: whether match goes on after the first match, and the "g" of
    // the literal form. Repetitions stay greedy whatever it says; lazy ones are written in the
    // pattern.
    bool GetGlobal() const { return FGlobal; }
    void SetGlobal(bool on) { FGlobal = on; }
    bool GetIgnoreCase() const { return FRegExpr->GetModifierI(); }
    void SetIgnoreCase(bool on) { FRegExpr->SetModifierI(on); }
    bool GetMultiLine() const { return FRegExpr->GetModifierM(); }
    void SetMultiLine(bool on) { FRegExpr->SetModifierM(on); }

    bool Test(const Variant& inputString);
    // The match and its sub-matches from LastIndex on, or an empty array.
    TVOVArray* Exec(const Variant& inputString);
    // The 1-based positions of every successive match.
    TVOVArray* Execute(const Variant& inputString);
    // Every match in the text Expression replaced by ReplaceStr as it is.
    std::string Replace(const Variant& expression, const Variant& replaceStr);
    void Compile() { FRegExpr->Compile(); }
    std::string toString() const;

    std::int32_t LastIndex = 1;

private:
    std::unique_ptr<TRegExpr> FRegExpr;
    bool FGlobal = false;
};
