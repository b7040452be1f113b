#pragma once
#include "framework/ui/WinApi.h"

#include <richedit.h>

#include "framework/core/Persistent.h"
#include "framework/core/Alignment.h"

class TCustomRichEdit;

enum class TNumberingStyle { nsNone, nsBullet };
namespace TypeInfos {
extern const TTypeInfo NumberingStyle;
}

// The paragraph format of the paragraphs a rich edit's selection touches, read from and written
// to the window on every access. Indents and tab stops are in points.
class TParaAttributes : public TPersistent {
    TESS_CLASS(TParaAttributes)
public:
    explicit TParaAttributes(TCustomRichEdit* owner);

    void Assign(const TPersistent* source) override;

    TAlignment Alignment() const;
    void SetAlignment(TAlignment value);
    // The first line's indent from the left margin.
    long FirstIndent() const;
    void SetFirstIndent(long value);
    // The other lines' indent from the first line's.
    long LeftIndent() const;
    void SetLeftIndent(long value);
    long RightIndent() const;
    void SetRightIndent(long value);
    TNumberingStyle Numbering() const;
    void SetNumbering(TNumberingStyle value);
    // One of the control's 32 tab stops; an index beyond them raises the list index error.
    // Setting a stop past TabCount makes it the last.
    long Tab(std::uint8_t index) const;
    void SetTab(std::uint8_t index, long value);
    int TabCount() const;
    // At most the control's 32 stops; new stops are 0 until set.
    void SetTabCount(int value);

private:
    PARAFORMAT2 Read() const;
    void Write(PARAFORMAT2& format) const;

    TCustomRichEdit* FRichEdit;
};
