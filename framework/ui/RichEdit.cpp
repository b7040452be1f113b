/*
 * Runs the system's rich edit window: creates it, sets its mode and limits, and moves text into
 * and out of it by messages. StreamIn and StreamOut share one helper, which gives the control a
 * callback that passes each block of bytes through a converter. When the window goes while the
 * component stays, DestroyWnd streams the formatted text into a string, and CreateWnd streams it
 * back once the new window has its mode. FPlainText decides the format on both ways, so it has to
 * be right before either runs.
 */
#include "framework/ui/RichEdit.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <exception>

#include "framework/core/Properties.h"
#include "framework/core/StringStream.h"
#include "framework/platform/DynamicLibrary.h"
#include "framework/ui/RichEditLines.h"
#include "framework/ui/UiErrors.h"

namespace {
constexpr const char* SearchTypeNames[] = {"stWholeWord", "stMatchCase"};

// One stream call of the control: the stream, the converter between them, and what went wrong
// inside the control's callback (an exception cannot pass through the control).
struct TStreamCall {
    // Both pointers are borrowed. The record itself lives on the stack of Stream(), which is long
    // enough because the control makes its callbacks before SendMessageA returns.
    TStream* Stream;
    TConversion* Converter;
    std::exception_ptr Failure;
};

// The control's call for the next bytes (reading) or with the bytes it wrote.
template <bool Reading>
DWORD CALLBACK MoveThroughConverter(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    auto* call = reinterpret_cast<TStreamCall*>(cookie);
    try {
        *done = Reading ? call->Converter->ConvertReadStream(*call->Stream, reinterpret_cast<char*>(buffer), size)
                        : call->Converter->ConvertWriteStream(*call->Stream, reinterpret_cast<const char*>(buffer), size);
        // Zero lets the control go on. When reading, the transfer ends once *done is 0, which is
        // what the converter answers at the stream's end.
        return 0;
    } catch (...) {
        // The exception is stored and the nonzero answer stops the transfer; Stream() raises it
        // again on the far side of the control.
        call->Failure = std::current_exception();
        *done = 0;
        return 1;
    }
}

void Stream(HWND window, UINT message, WPARAM format, TStream& stream, TConversion* converter, EDITSTREAMCALLBACK callback) {
    // Stands in when the caller gives no converter; it is declared here so that it outlasts the
    // whole transfer.
    TConversion plain;
    TStreamCall call{&stream, converter ? converter : &plain, nullptr};
    EDITSTREAM editStream{reinterpret_cast<DWORD_PTR>(&call), 0, callback};
    SendMessageA(window, message, format, reinterpret_cast<LPARAM>(&editStream));
    // Tested before dwError, because a failed callback sets that too: the caller gets the original
    // exception and not the general message below.
    if (call.Failure) std::rethrow_exception(call.Failure);
    if (editStream.dwError) throw EInvalidOperation("The rich edit control could not move its text");
}
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo SearchType = EnumTypeInfo("TSearchType", SearchTypeNames);
constexpr TTypeInfo SearchTypes = SetTypeInfo("TSearchTypes", SearchType);
}  // namespace TypeInfos

const TClassInfo& TCustomRichEdit::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomRichEdit>("TCustomRichEdit", &TCustomMemo::StaticClass());
    return info;
}

const TClassInfo& TRichEdit::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomRichEdit::PlainText, &TCustomRichEdit::SetPlainText>("PlainText", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TRichEdit>("TRichEdit", &TCustomRichEdit::StaticClass(), props);
    return info;
}

TCustomRichEdit::TCustomRichEdit(TComponent* owner)
    : TCustomMemo(owner, std::make_unique<TRichEditStrings>(this)),
      FDefAttributes(std::make_unique<TTextAttributes>(this, TAttributeType::atDefaultText)),
      FSelAttributes(std::make_unique<TTextAttributes>(this, TAttributeType::atSelected)),
      FParagraph(std::make_unique<TParaAttributes>(this)),
      FDefaultConverter(&TConversion::StaticClass()) {}

TCustomRichEdit::~TCustomRichEdit() = default;

TRichEdit::TRichEdit(TComponent* owner) : TCustomRichEdit(owner) {}

void TCustomRichEdit::CreateParams(TCreateParams& params) {
    // Loaded once and kept for the life of the process: its windows may outlive every static object.
    static const bool loaded = (new platform::DynamicLibrary)->Load("riched20.dll");
    // The first attempt's result stands, so after one failed load each later window creation
    // throws here as well.
    if (!loaded) throw Exception("The rich edit control is not available");
    TCustomMemo::CreateParams(params);
    // The library loaded above registers this window class, so loading has to come first.
    CreateSubClass(params, RICHEDIT_CLASSA);
}

void TCustomRichEdit::CreateWnd() {
    // The text is put in after the mode is set: the mode can only change while it is empty.
    const std::string text = FText;
    // With FText empty the base class has no text for the new window; the local copy is put in
    // further down.
    FText.clear();
    TCustomMemo::CreateWnd();
    SendMessageA(Handle(), EM_SETTEXTMODE, FPlainText ? TM_PLAINTEXT : TM_RICHTEXT, 0);
    // A rich edit control sends no change notifications until its event mask asks for them.
    SendMessageA(Handle(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    // A MaxLength of 0 is replaced by 2147483646, since the control would otherwise keep its own,
    // much smaller limit on typed text.
    SendMessageA(Handle(), EM_EXLIMITTEXT, 0, MaxLength() > 0 ? MaxLength() : 0x7FFFFFFE);
    // Text kept by DestroyWnd wins over the plain copy because it holds the formats. The flag and
    // the string are reset before streaming, so a failure there leaves nothing to be put in a
    // second time.
    if (FKept) {
        TStringStream kept(FKeptText);
        FKept = false;
        FKeptText.clear();
        StreamIn(kept, nullptr);
    } else {
        SetWindowTextA(Handle(), text.c_str());
    }
    SendMessageA(Handle(), EM_SETMODIFY, FALSE, 0);
}

// A window made again keeps the formats of the text, not only its characters.
void TCustomRichEdit::DestroyWnd() {
    // Plain text has no formats to keep, and a component being destroyed gets no new window to put
    // them in.
    if (!FPlainText && !(ComponentState().Contains(TComponentStateFlag::csDestroying))) {
        TStringStream kept("");
        StreamOut(kept, nullptr);
        FKeptText = kept.DataString();
        FKept = true;
    }
    // Comes last because StreamOut needs the old window.
    TCustomMemo::DestroyWnd();
}

void TCustomRichEdit::SetPlainText(bool value) {
    if (value == FPlainText) return;
    // Set before the window is made again, because DestroyWnd and CreateWnd both read it. On a
    // change to plain, no formatted text is kept and CreateWnd fills the window from FText.
    FPlainText = value;
    RecreateWnd();
}

void TCustomRichEdit::Clear() {
    TCustomEdit::Clear();
    SetModified(false);
}

int TCustomRichEdit::FindText(const std::string& searchStr, int startPos, int length, TSearchTypes options) {
    FINDTEXTEXA find{};
    find.chrg.cpMin = startPos;
    // An end position, not a count: startPos 10 with length 5 searches from 10 to 15.
    find.chrg.cpMax = startPos + length;
    find.lpstrText = searchStr.c_str();
    // Without this flag the control searches backward from cpMin.
    WPARAM flags = FR_DOWN;
    if (options.Contains(TSearchType::stWholeWord)) flags |= FR_WHOLEWORD;
    if (options.Contains(TSearchType::stMatchCase)) flags |= FR_MATCHCASE;
    return static_cast<int>(SendMessageA(Handle(), EM_FINDTEXTEX, flags, reinterpret_cast<LPARAM>(&find)));
}

int TCustomRichEdit::GetSelTextBuf(char* buffer, int bufSize) {
    // The buffer is left untouched here, without even a terminating zero.
    if (bufSize <= 0) return 0;
    CHARRANGE range{};
    SendMessageA(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    // Each character may take two bytes in the program's code page.
    std::string selected(static_cast<std::size_t>(std::max<LONG>(0, range.cpMax - range.cpMin)) * 2 + 1, '\0');
    // EM_GETSELTEXT takes no buffer size, so the string must be big enough beforehand: a selection
    // from 3 to 8 gets 5 * 2 + 1 = 11 bytes. The answer leaves out the terminating zero, and
    // resizing to it trims the rest.
    selected.resize(static_cast<std::size_t>(SendMessageA(Handle(), EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(selected.data()))));
    const int count = std::min(static_cast<int>(selected.size()), bufSize - 1);
    std::memcpy(buffer, selected.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

void TCustomRichEdit::RegisterConversionFormat(const std::string& extension, TConversionClass conversionClass) {
    ::RegisterConversionFormat(extension, conversionClass);
}

void TCustomRichEdit::SetDefaultConverter(TConversionClass value) {
    if (value) CheckConversionClass(value);
    // Never null after this, which ConverterFor relies on when it creates an object of this class.
    FDefaultConverter = value ? value : &TConversion::StaticClass();
}

void TCustomRichEdit::StreamIn(TStream& stream, TConversion* converter) {
    // The format follows the control's mode and not the stream, so a converter used with a rich
    // control must deliver rich text whatever it reads.
    Stream(Handle(), EM_STREAMIN, FPlainText ? SF_TEXT : SF_RTF, stream, converter, &MoveThroughConverter<true>);
    // Freshly loaded text counts as unmodified. A failed transfer throws above and leaves the flag
    // alone.
    SendMessageA(Handle(), EM_SETMODIFY, FALSE, 0);
}

void TCustomRichEdit::StreamOut(TStream& stream, TConversion* converter) {
    Stream(Handle(), EM_STREAMOUT, FPlainText ? SF_TEXT : SF_RTF, stream, converter, &MoveThroughConverter<false>);
}

// The control's own text call: it answers in the program's code page with CR+LF line ends,
// where the plain window-text message may answer with nothing for double-byte text.
std::string TCustomRichEdit::GetText() const {
    if (!HandleAllocated()) return TCustomMemo::GetText();
    HWND window = const_cast<TCustomRichEdit*>(this)->Handle();
    // The length is asked for in bytes with line ends counted as CR+LF, to match the request
    // below: the lines "ab" and "cd" give 6, and the string gets 8 bytes, with room for the
    // terminating zero.
    GETTEXTLENGTHEX length{GTL_USECRLF | GTL_PRECISE | GTL_NUMBYTES, CP_ACP};
    const LRESULT bytes = SendMessageA(window, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    if (bytes <= 0) return "";
    std::string text(static_cast<std::size_t>(bytes) + 2, '\0');
    GETTEXTEX request{static_cast<DWORD>(text.size()), GT_USECRLF, CP_ACP, nullptr, nullptr};
    const LRESULT got = SendMessageA(window, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}
