#pragma once
#include "framework/ui/Edit.h"

// The system's rich edit control used for plain text: Lines, selection and the edit commands
// as a memo has them, with no limit of 64 KB on the text.
class TRichEdit : public TCustomMemo {
    TESS_CLASS(TRichEdit)
public:
    explicit TRichEdit(TComponent* owner);

    bool PlainText() const { return FPlainText; }
    void SetPlainText(bool value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    std::string GetText() const override;

private:
    bool FPlainText = true;
};
