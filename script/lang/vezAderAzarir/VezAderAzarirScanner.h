#pragma once
#include <string>

#include "script/lang/CFamilyScanner.h"

// The vezAderAzarir tokenizer: the C-family tokens with the strict comparisons "===" and "!==",
// and "in", "instanceof", "typeof" and "delete" as operators. Regular-expression literals are
// read by the parser where an operand stands.
class TvezAderAzarirScanner : public TCFamilyScanner {
public:
    using TCFamilyScanner::TCFamilyScanner;

    // Whether the text from the current character to the "}" that closes the block opened
    // next holds S anywhere, strings and comments included. Braces inside strings and block
    // comments do not close the block, and a lead byte takes its trail byte along (a trail
    // byte may be a "}").
    bool UsesIdent(const std::string& s) const;

protected:
    void ScanComparison() override;
    void ScanWord() override;

private:
    // "=", "!" and their two longer forms ("==", "==="; "!=", "!==").
    void ScanComparison(std::int32_t single, std::int32_t withEqual, std::int32_t withTwoEquals);
    // The text at offset n from the current character starts with s.
    bool TextAt(int n, const std::string& s) const;
};
