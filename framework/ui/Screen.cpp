/*
 * Keeps the program-wide state of the display: cursors by number, the system's fonts, the list of
 * forms and which form and control are active. The constructor loads the cursors and system fonts,
 * while the list of font families is built when first asked for and dropped by ResetFonts. Forms,
 * data modules and controls are held as plain pointers, so each must be taken out through its
 * removal call before it is gone. The form list is kept with the most recently activated form
 * first.
 */
#include "framework/ui/Screen.h"

#include <algorithm>

#include "framework/core/ListErrors.h"
#include "framework/core/Properties.h"
#include "framework/ui/DataModule.h"
#include "framework/ui/Form.h"

TScreen* Screen = nullptr;

namespace {

struct StandardCursor {
    TCursor Index;
    LPCSTR Name;
};

// Several numbers share one system cursor, such as crHSplit and crSizeWE; each has its own entry,
// so SetCursors can replace one without changing the other.
const StandardCursor StandardCursors[] = {
    {crArrow, IDC_ARROW},         {crCross, IDC_CROSS},     {crIBeam, IDC_IBEAM},       {crSizeNESW, IDC_SIZENESW},
    {crSizeNS, IDC_SIZENS},       {crSizeNWSE, IDC_SIZENWSE}, {crSizeWE, IDC_SIZEWE},   {crUpArrow, IDC_UPARROW},
    {crHourGlass, IDC_WAIT},      {crDrag, IDC_ARROW},      {crNoDrop, IDC_NO},         {crHSplit, IDC_SIZEWE},
    {crVSplit, IDC_SIZENS},       {crMultiDrag, IDC_ARROW}, {crSQLWait, IDC_WAIT},      {crNo, IDC_NO},
    {crAppStart, IDC_APPSTARTING}, {crHelp, IDC_HELP},      {crHandPoint, IDC_HAND},    {crSizeAll, IDC_SIZEALL},
};

void FontFromLog(TFont& font, const LOGFONTA& log) {
    font.SetName(log.lfFaceName);
    font.SetHeight(log.lfHeight);
    font.SetCharset(log.lfCharSet);
    TFontStyles style;
    // Weight is reduced to bold or not: a semi-bold face of 600 lies below FW_BOLD (700) and comes
    // out regular.
    if (log.lfWeight >= FW_BOLD) style.Include(TFontStyle::fsBold);
    if (log.lfItalic) style.Include(TFontStyle::fsItalic);
    font.SetStyle(style);
}

int CALLBACK AddFontFamily(const LOGFONTA* log, const TEXTMETRICA*, DWORD, LPARAM list) {
    // Vertical variants ("@" names) are not fonts a user picks.
    if (log->lfFaceName[0] != '@') reinterpret_cast<TStringList*>(list)->Add(log->lfFaceName);
    // Nonzero keeps the enumeration going.
    return 1;
}

}  // namespace

const TClassInfo& TScreen::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TScreen>("TScreen", &TComponent::StaticClass());
    return info;
}

TScreen::TScreen(TComponent* owner)
    : TComponent(owner), FHintFont(std::make_unique<TFont>()), FIconFont(std::make_unique<TFont>()),
      FMenuFont(std::make_unique<TFont>()) {
    HDC dc = GetDC(nullptr);
    FPixelsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    // This entry has to exist: Cursors() falls back on it with at(), which throws when the number
    // is missing.
    FCursors[crDefault] = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    for (const StandardCursor& c : StandardCursors) FCursors[c.Index] = LoadCursorA(nullptr, c.Name);
    LoadSystemFonts();
    FDefaultKbLayout = GetKeyboardLayout(0);
}

TScreen::~TScreen() = default;

void TScreen::LoadSystemFonts() {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    // When a query fails, its fonts keep the values they had.
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        FontFromLog(*FHintFont, metrics.lfStatusFont);
        FontFromLog(*FMenuFont, metrics.lfMenuFont);
    }
    LOGFONTA icon{};
    if (SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof icon, &icon, 0)) FontFromLog(*FIconFont, icon);
}

HCURSOR TScreen::Cursors(TCursor index) const {
    if (index == crNone) return nullptr;
    auto it = FCursors.find(index);
    // An unknown number and one stored with a null handle both give the default cursor. Only
    // crNone answers null, which hides the pointer.
    return it != FCursors.end() && it->second ? it->second : FCursors.at(crDefault);
}

void TScreen::SetCursors(TCursor index, HCURSOR cursor) {
    if (index == crDefault && !cursor) return;
    FCursors[index] = cursor;
}

void TScreen::SetCursor(TCursor cursor) {
    if (cursor == FCursor) return;
    FCursor = cursor;
    // Needed for the last step, which puts the pointer back on the same spot so that the window
    // there is asked for its cursor.
    POINT p;
    GetCursorPos(&p);
    ::SetCursor(Cursors(cursor == crDefault ? crArrow : cursor));
    // Let the window under the pointer choose its own cursor again.
    if (cursor == crDefault) SetCursorPos(p.x, p.y);
}

void TScreen::ResetFonts() {
    // Frees the list, so a pointer obtained from Fonts() earlier must not be used after this.
    FFonts.reset();
    LoadSystemFonts();
}

TStrings* TScreen::Fonts() {
    if (!FFonts) {
        FFonts = std::make_unique<TStringList>();
        FFonts->SetDuplicates(dupIgnore);
        FFonts->SetSorted(true);
        HDC dc = GetDC(nullptr);
        LOGFONTA log{};
        // With this character set a family is reported once for each set it supports; dupIgnore is
        // there to keep a single entry.
        log.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExA(dc, &log, reinterpret_cast<FONTENUMPROCA>(AddFontFamily),
                            reinterpret_cast<LPARAM>(FFonts.get()), 0);
        ReleaseDC(nullptr, dc);
    }
    return FFonts.get();
}

int TScreen::FormCount() const {
    // Counts only the TForm descendants, so the result can be smaller than CustomFormCount, and an
    // index for Forms() does not fit CustomForms().
    return static_cast<int>(std::count_if(FForms.begin(), FForms.end(),
                                          [](TCustomForm* f) { return dynamic_cast<TForm*>(f) != nullptr; }));
}

TForm* TScreen::Forms(int index) const {
    // Counts down over TForm objects only. With a custom form, A and B in the list, index 1 skips
    // the custom form, drops to 0 at A and returns B. A negative index never meets 0 and ends in
    // the exception.
    int remaining = index;
    for (TCustomForm* form : FForms)
        if (auto* f = dynamic_cast<TForm*>(form); f && remaining-- == 0) return f;
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

TForm* TScreen::ActiveForm() const { return dynamic_cast<TForm*>(FActiveForm); }

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) {
    // Taken out first, so the activation change and the realign below work on a list without this
    // form.
    std::erase(FForms, form);
    if (FActiveForm == form) SetActiveForm(nullptr);
    if (form->Align() != TAlign::alNone) Realign();  // its neighbours take its place
}

void TScreen::SetActiveForm(TCustomForm* form) {
    if (form == FActiveForm) return;
    FActiveForm = form;
    if (form) {
        // Erasing before inserting moves the form to the front without listing it twice.
        std::erase(FForms, form);
        FForms.insert(FForms.begin(), form);
    }
    // Raised last, so a handler sees the new active form and order; it also runs when no form is
    // active any more.
    OnActiveFormChange(this);
}

void TScreen::SetActiveControl(TWinControl* control) {
    if (control == FActiveControl) return;
    FActiveControl = control;
    OnActiveControlChange(this);
}

void TScreen::RemoveDataModule(TDataModule* module) { std::erase(FDataModules, module); }

void TScreen::ControlDestroyed(TControl* control) {
    // Cleared directly and not through SetActiveControl, so OnActiveControlChange is not raised
    // for a control that is going away.
    if (static_cast<TControl*>(FActiveControl) == control) FActiveControl = nullptr;
}
