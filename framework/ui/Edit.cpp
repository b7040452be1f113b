/*
 * Wraps the Windows EDIT control as a single-line edit and a multi-line memo. Settings are kept in
 * fields; CreateParams turns them into window styles and CreateWnd sends the rest as messages once
 * the window exists. A setter either recreates the window, where the setting is applied during
 * creation, or sends a message to the living one. The memo's lines have no storage of their own:
 * TMemoStrings splits the control's text for each read and joins it again for each change.
 */
#include "framework/ui/Edit.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Properties.h"

const TClassInfo& TCustomEdit::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect>("AutoSelect", TypeInfos::Boolean, 1),
        Property<&TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle, 1),
        Property<&TCustomEdit::CharCase, &TCustomEdit::SetCharCase>("CharCase", TypeInfos::EditCharCase, 0),
        Property<&TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection>("HideSelection", TypeInfos::Boolean, 1),
        Property<&TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength>("MaxLength", TypeInfos::Integer, 0),
        Property<&TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar>("PasswordChar", TypeInfos::Char, 0),
        Property<&TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly>("ReadOnly", TypeInfos::Boolean, 0),
        Property<&TCustomEdit::Text, &TCustomEdit::SetText>("Text", TypeInfos::String),
        Property<&TCustomEdit::OnChange, &TCustomEdit::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCustomEdit>("TCustomEdit", &TWinControl::StaticClass(), props);
    return info;
}

const TClassInfo& TEdit::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TEdit>("TEdit", &TCustomEdit::StaticClass());
    return info;
}

// A single-line edit starts with a fixed height; TCustomMemo takes that flag away again.
TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetControlStyle({TControlStyleFlag::csDoubleClicks, TControlStyleFlag::csFixedHeight});
    SetBounds(0, 0, 121, 24);
    SetTabStop(true);
    SetParentColor(false);
}

// These styles are read from the fields each time a window is made, which is why the setters for
// border, case, selection hiding and password character end in RecreateWnd.
void TCustomEdit::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    // The subclassing names the system class whose behaviour the window takes over; the ES_ styles
    // below have a meaning for that class alone.
    CreateSubClass(params, "EDIT");
    params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
    if (FBorderStyle == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
    if (!FHideSelection) params.Style |= ES_NOHIDESEL;
    if (FReadOnly) params.Style |= ES_READONLY;
    if (FCharCase == TEditCharCase::ecUpperCase) params.Style |= ES_UPPERCASE;
    if (FCharCase == TEditCharCase::ecLowerCase) params.Style |= ES_LOWERCASE;
    if (FPasswordChar) params.Style |= ES_PASSWORD;
}

// A new window knows nothing of the limit, the password character or the modified flag, so they
// are sent after each creation.
void TCustomEdit::CreateWnd() {
    TWinControl::CreateWnd();
    SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
    // The cast to unsigned keeps a character above 127 from being sign-extended: as a signed char,
    // 0xB7 would become a huge WPARAM instead of 183.
    if (FPasswordChar) SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(FPasswordChar), 0);
    SendMessageA(Handle(), EM_SETMODIFY, FModified, 0);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
    if (value == FCharCase) return;
    FCharCase = value;
    RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool value) {
    if (value == FHideSelection) return;
    FHideSelection = value;
    RecreateWnd();
}

// Works on a living window without recreating it. Zero means the edit control's own largest limit,
// and text already longer than the limit isn't cut.
void TCustomEdit::SetMaxLength(int value) {
    FMaxLength = value;
    if (HandleAllocated()) SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(value), 0);
}

// The window's flag wins while there is a window, because typing sets it there without touching
// FModified. The field answers before that.
bool TCustomEdit::Modified() const {
    if (HandleAllocated()) return SendMessageA(const_cast<TCustomEdit*>(this)->Handle(), EM_GETMODIFY, 0, 0) != 0;
    return FModified;
}

void TCustomEdit::SetModified(bool value) {
    FModified = value;
    if (HandleAllocated()) SendMessageA(Handle(), EM_SETMODIFY, value, 0);
}

void TCustomEdit::SetPasswordChar(char value) {
    if (value == FPasswordChar) return;
    FPasswordChar = value;
    RecreateWnd();
}

// The edit control can change this state by message, so the window stays; the field serves
// CreateParams when a window is next made.
void TCustomEdit::SetReadOnly(bool value) {
    FReadOnly = value;
    if (HandleAllocated()) SendMessageA(Handle(), EM_SETREADONLY, value, 0);
}

int TCustomEdit::SelStart() {
    DWORD start = 0;
    // The start comes through the pointer because the message's return value has just 16 bits for
    // each position. The end isn't wanted, and the message accepts null for it.
    SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

// Equal start and end put the caret there and leave nothing selected, so a caller sets SelStart
// first and SelLength after it.
void TCustomEdit::SetSelStart(int value) { SendMessageA(Handle(), EM_SETSEL, value, value); }

int TCustomEdit::SelLength() {
    DWORD start = 0, end = 0;
    SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The end is the position after the last selected character: a selection from 2 to 5 has
    // length 3.
    return static_cast<int>(end - start);
}

void TCustomEdit::SetSelLength(int value) {
    const int start = SelStart();
    SendMessageA(Handle(), EM_SETSEL, start, start + value);
}

std::string TCustomEdit::SelText() { return Text().substr(static_cast<std::size_t>(SelStart()), static_cast<std::size_t>(SelLength())); }

void TCustomEdit::SetSelText(const std::string& value) {
    // The zero asks for a replacement that can't be undone. With nothing selected, the text is
    // inserted at the caret.
    SendMessageA(Handle(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(value.c_str()));
}

// One byte is kept for the closing zero: "hello" with a size of 4 gives "hel" and answers 3. A
// size of 1 gives an empty string, and a null buffer or a size below 1 leaves the buffer
// untouched.
int TCustomEdit::GetSelTextBuf(char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const std::string text = SelText();
    const int count = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = 0;
    return count;
}

// The edit control takes 0 and -1 as the whole text, so its length needn't be known.
void TCustomEdit::SelectAll() { SendMessageA(Handle(), EM_SETSEL, 0, -1); }
void TCustomEdit::ClearSelection() { SendMessageA(Handle(), WM_CLEAR, 0, 0); }
void TCustomEdit::CopyToClipboard() { SendMessageA(Handle(), WM_COPY, 0, 0); }
void TCustomEdit::CutToClipboard() { SendMessageA(Handle(), WM_CUT, 0, 0); }
void TCustomEdit::PasteFromClipboard() { SendMessageA(Handle(), WM_PASTE, 0, 0); }
void TCustomEdit::Undo() { SendMessageA(Handle(), WM_UNDO, 0, 0); }

void TCustomEdit::DoEnter() {
    // The style is read from the window itself, so a memo, which gets ES_MULTILINE in its
    // CreateParams, keeps its selection and caret on entry although it shares this method.
    if (FAutoSelect && !(GetWindowLongPtrA(Handle(), GWL_STYLE) & ES_MULTILINE)) SelectAll();
    TWinControl::DoEnter();
}

void TCustomEdit::CNCommand(TMessage& message) {
    // The high word carries the notification code. Changes reported while the control is being
    // created come from setting up its text, not from an edit, and don't reach OnChange.
    if (HIWORD(message.WParam) == EN_CHANGE && !ControlState().Contains(TControlStateFlag::csCreating)) Change();
}

void TCustomEdit::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomEdit> table[] = {
        {CN_COMMAND, &TCustomEdit::CNCommand},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}

const TClassInfo& TCustomMemo::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomMemo::Alignment, &TCustomMemo::SetAlignment>("Alignment", TypeInfos::Alignment, 0),
        Property<&TCustomMemo::Lines, &TCustomMemo::SetLines>("Lines", TypeInfos::Strings),
        Property<&TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars>("ScrollBars", TypeInfos::ScrollStyle, 0),
        Property<&TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns>("WantReturns", TypeInfos::Boolean, 1),
        Property<&TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs>("WantTabs", TypeInfos::Boolean, 0),
        Property<&TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap>("WordWrap", TypeInfos::Boolean, 1),
    };
    static const TClassInfo info = ClassInfoOf<TCustomMemo>("TCustomMemo", &TCustomEdit::StaticClass(), props);
    return info;
}

const TClassInfo& TMemo::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMemo>("TMemo", &TCustomMemo::StaticClass());
    return info;
}

// The memo isn't constructed yet when its address is passed, so TMemoStrings may do no more than
// store it.
TCustomMemo::TCustomMemo(TComponent* owner) : TCustomMemo(owner, std::make_unique<TMemoStrings>(this)) {}

TCustomMemo::TCustomMemo(TComponent* owner, std::unique_ptr<TStrings> lines)
    : TCustomEdit(owner), FLines(std::move(lines)) {
    // Runs after the edit's constructor and replaces its size while keeping its position. Dropping
    // csFixedHeight must also come after it, since that constructor sets the flag.
    SetBounds(Left(), Top(), 185, 89);
    SetControlStyle(ControlStyle() - TControlStyle{TControlStyleFlag::csFixedHeight});
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& params) {
    TCustomEdit::CreateParams(params);
    params.Style |= ES_MULTILINE | ES_WANTRETURN;
    // The inherited styles include ES_AUTOHSCROLL, and a multi-line edit wraps its lines when that
    // is missing. Clearing it therefore has to follow the inherited call.
    if (FWordWrap) params.Style &= ~ES_AUTOHSCROLL;
    if (FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth) params.Style |= WS_VSCROLL;
    if (FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth) params.Style |= WS_HSCROLL;
    // Left alignment needs no branch, as ES_LEFT is zero.
    if (FAlignment == TAlignment::taRightJustify) params.Style |= ES_RIGHT;
    if (FAlignment == TAlignment::taCenter) params.Style |= ES_CENTER;
}

void TCustomMemo::SetAlignment(TAlignment value) {
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
    if (value == FScrollBars) return;
    FScrollBars = value;
    RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    RecreateWnd();
}

// The window's own answer comes first, then the keys the memo doesn't want are taken out of it.
// Without DLGC_WANTTAB, Tab is left to move the focus; without DLGC_WANTALLKEYS, Enter can reach
// the default button.
void TCustomMemo::WMGetDlgCode(TMessage& message) {
    TWinControl::DefaultHandler(message);
    if (!FWantTabs) message.Result &= ~DLGC_WANTTAB;
    if (!FWantReturns) message.Result &= ~DLGC_WANTALLKEYS;
}

void TCustomMemo::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomMemo> table[] = {
        {WM_GETDLGCODE, &TCustomMemo::WMGetDlgCode},
    };
    if (!DispatchTo(this, table, message)) TCustomEdit::Dispatch(message);
}

namespace {
// Lines end at CR, LF or CR+LF; a break at the very end starts no further line.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\nb\r\n" gives "a" and "b", and "a\n\nb" gives "a", an empty line and "b". Empty text
    // gives no lines at all.
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        // Steps over the LF of a CR+LF pair, which would otherwise count as a second break and add
        // an empty line.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}
}  // namespace

const TClassInfo& TMemoStrings::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TMemoStrings>("TMemoStrings", &TStrings::StaticClass());
    return info;
}

std::vector<std::string> TMemoStrings::Split() const { return SplitLines(FControl->Text()); }

// Breaks go between lines and not after the last, so "a" and "b" become "a\r\nb". The control's
// whole text is replaced, even when one line changed.
void TMemoStrings::Join(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += "\r\n";
        text += lines[i];
    }
    FControl->SetText(text);
}

// Each call splits the whole text, so a loop over all lines does that work once per line;
// GetTextStr avoids this.
std::string TMemoStrings::Get(int index) const {
    const auto lines = Split();
    if (index < 0 || index >= static_cast<int>(lines.size())) Error("List index out of bounds (%d)", index);
    return lines[static_cast<std::size_t>(index)];
}

int TMemoStrings::GetCount() const { return static_cast<int>(Split().size()); }

void TMemoStrings::Clear() { FControl->SetText(""); }

void TMemoStrings::Delete(int index) {
    auto lines = Split();
    if (index < 0 || index >= static_cast<int>(lines.size())) Error("List index out of bounds (%d)", index);
    lines.erase(lines.begin() + index);
    Join(lines);
}

void TMemoStrings::Insert(int index, const std::string& s) {
    auto lines = Split();
    // Unlike Delete and Put, the index may equal the count, which appends the line.
    if (index < 0 || index > static_cast<int>(lines.size())) Error("List index out of bounds (%d)", index);
    lines.insert(lines.begin() + index, s);
    Join(lines);
}

void TMemoStrings::Put(int index, const std::string& s) {
    auto lines = Split();
    if (index < 0 || index >= static_cast<int>(lines.size())) Error("List index out of bounds (%d)", index);
    lines[static_cast<std::size_t>(index)] = s;
    Join(lines);
}

// Splits the control's text once, not once a line.
std::string TMemoStrings::GetTextStr() const {
    // Each line gets a break here, the last one too, unlike in Join: "a" and "b" give
    // "a\r\nb\r\n". Splitting that gives the same two lines back.
    std::string text;
    for (const std::string& line : Split()) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Text ends at its first zero byte; without one, find answers npos and substr takes it all.
// Splitting and joining turns lone CR or LF breaks into CR+LF and drops a final one.
void TMemoStrings::SetTextStr(std::string_view text) { Join(SplitLines(text.substr(0, text.find('\0')))); }
