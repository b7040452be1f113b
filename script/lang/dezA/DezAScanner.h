#pragma once
#include "script/lang/CFamilyScanner.h"

// The dezA tokenizer: the C-family tokens with "in", "instanceof" and "delete" as operators.
class TSCScanner : public TCFamilyScanner {
public:
    using TCFamilyScanner::TCFamilyScanner;

protected:
    void ScanComparison() override;
    void ScanWord() override;
};
