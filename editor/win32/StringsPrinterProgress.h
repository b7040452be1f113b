#pragma once
#include <string>

#include "editor/PrintSurface.h"
#include "framework/ui/Form.h"

class TButton;
class TLabel;
class TProgressBar;
class TStringsPrinter;

// The progress of a page layout, with a Cancel button that works while the layout runs: every
// report lets pending messages through.
class TFormStringsPrinterProgress : public TForm {
    TESS_CLASS(TFormStringsPrinterProgress)
public:
    explicit TFormStringsPrinterProgress(TComponent* owner) : TForm(owner) {}

    // Makes the form (owned by the printer), shows the caption and an empty bar without
    // waiting, and answers it.
    static TFormStringsPrinterProgress* Execute(TStringsPrinter* printer, const std::string& caption);
    // The caption, and position / maximum as a percentage (a maximum of 0 as done).
    void Progress(const std::string& caption, int maximum, int position);
    bool Cancelled() const { return FCancel; }
    void Button1Click(TObject*);

    TLabel* Label1 = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TButton* Button1 = nullptr;

private:
    bool FCancel = false;
};

// The progress window as the layout sees it.
class TProgressFormReport : public TLayoutProgress {
public:
    TProgressFormReport(TStringsPrinter* printer, const std::string& caption);
    ~TProgressFormReport() override;
    void Progress(const std::string& caption, int maximum, int position) override;
    bool Cancelled() const override;
    TFormStringsPrinterProgress* Form() const { return FForm; }

private:
    TFormStringsPrinterProgress* FForm;
};
