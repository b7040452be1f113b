#include "theme/forms/SharedScratch.h"

#include <algorithm>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/ui/Bitmap.h"

namespace {
std::unique_ptr<TBitmap> background;
std::unique_ptr<TStringList> log;
std::vector<std::unique_ptr<TBitmap>> givenBack;  // oldest first
int starts = 0;

// A frame paints a handful of sizes (four borders and their regions, a caption strip and what lies
// under its buttons), two sets of them while a window is resized: more, or more pixels than a few
// full screens, are not kept.
constexpr std::size_t KeptScratches = 32;
constexpr std::size_t KeptBytes = 16 << 20;

std::size_t BytesOf(const TBitmap& scratch) {  // rows padded to four bytes
    const std::size_t bits = scratch.PixelFormat() == TPixelFormat::pf32bit ? 32 : 24;
    return (static_cast<std::size_t>(scratch.Width()) * bits + 31) / 32 * 4 * static_cast<std::size_t>(scratch.Height());
}

// What a new bitmap's context starts with, as the painters rely on it.
void Prepare(TBitmap& scratch) {
    HDC dc = scratch.Canvas()->Handle();
    SetStretchBltMode(dc, COLORONCOLOR);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, OPAQUE);
}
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
    givenBack.clear();
}

TBitmap* BG() { return background.get(); }
TStringList* Logstring() { return log.get(); }

void SkinAddLog(const std::string&) {}

std::unique_ptr<TBitmap> TakeScratch(int width, int height, TPixelFormat format) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const auto kept = std::find_if(givenBack.begin(), givenBack.end(), [&](const std::unique_ptr<TBitmap>& b) {
        return b->Width() == width && b->Height() == height && b->PixelFormat() == format;
    });
    if (kept != givenBack.end()) {
        std::unique_ptr<TBitmap> scratch = std::move(*kept);
        givenBack.erase(kept);
        PatBlt(scratch->Canvas()->Handle(), 0, 0, width, height, WHITENESS);
        Prepare(*scratch);
        return scratch;
    }
    auto scratch = std::make_unique<TBitmap>();
    scratch->SetPixelFormat(format);
    scratch->SetSize(width, height);
    Prepare(*scratch);
    return scratch;
}

void GiveBackScratch(std::unique_ptr<TBitmap> scratch) {
    if (starts == 0 || !scratch || scratch->Empty() || BytesOf(*scratch) > KeptBytes) return;
    std::size_t bytes = BytesOf(*scratch);
    for (const auto& kept : givenBack) bytes += BytesOf(*kept);
    while (!givenBack.empty() && (givenBack.size() >= KeptScratches || bytes > KeptBytes)) {
        bytes -= BytesOf(*givenBack.front());
        givenBack.erase(givenBack.begin());
    }
    givenBack.push_back(std::move(scratch));
}
