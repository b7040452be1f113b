#include "theme/forms/SharedScratch.h"

#include "framework/core/StringList.h"
#include "framework/ui/Bitmap.h"

namespace {
std::unique_ptr<TBitmap> background;
std::unique_ptr<TStringList> log;
int starts = 0;
}  // namespace

void TPainterUnit::Start() {
    if (starts++ > 0) return;
    background = std::make_unique<TBitmap>();
    SetStretchBltMode(background->Canvas()->Handle(), COLORONCOLOR);
    log = std::make_unique<TStringList>();
}

void TPainterUnit::End() {
    if (starts == 0 || --starts > 0) return;
    background.reset();
    log.reset();
}

TBitmap* BG() { return background.get(); }
TStringList* Logstring() { return log.get(); }

void SkinAddLog(const std::string&) {}
