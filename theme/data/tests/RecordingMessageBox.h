#pragma once
#include <string>
#include <vector>

#include "theme/data/ThemeMessageBox.h"

// Installed for its lifetime: keeps every text the theme files would show.
class TRecordingMessageBox : public TThemeMessageBox {
public:
    TRecordingMessageBox() : FPrevious(SetThemeMessageBox(this)) {}
    ~TRecordingMessageBox() override { SetThemeMessageBox(FPrevious); }
    void ShowMessage(const std::string& GbkText) override { Shown.push_back(GbkText); }

    std::vector<std::string> Shown;

private:
    TThemeMessageBox* FPrevious;
};
