#pragma once
#include "framework/ui/Edit.h"

class TCustomRichEdit;

// A rich edit's lines. Files and streams are read and written by the control itself through a
// converter: for a file, the one registered for its extension, else the control's default.
class TRichEditStrings : public TMemoStrings {
    TESS_CLASS(TRichEditStrings)
public:
    explicit TRichEditStrings(TCustomRichEdit* richEdit = nullptr);

    void LoadFromFile(const std::string& fileName) override;
    void LoadFromStream(TStream& stream) override;
    void SaveToFile(const std::string& fileName) override;
    void SaveToStream(TStream& stream) const override;

private:
    TCustomRichEdit* FRichEdit;
};
