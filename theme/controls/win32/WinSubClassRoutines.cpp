// The small routines every control skinner shares: bitmaps and fills, published properties read
// and written by name (so foreign classes with the same names are painted too), window texts.
#include <exception>

#include "framework/core/Conversions.h"
#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/GdiObjects.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinDataUnit.h"

namespace {

// A property of another kind counts as missing, so callers can read the value as their kind
// without a further check.
const TPropInfo* PropertyOf(const TObject* object, std::string_view name, TTypeKind kind) {
    if (!object) return nullptr;
    const TPropInfo* prop = GetPropInfo(object, name);
    return prop && prop->PropType->Kind == kind ? prop : nullptr;
}

std::wstring Utf8ToWide(const std::string& text) {
    // MultiByteToWideChar fails when given a length of 0, so empty text is answered before the
    // call.
    if (text.empty()) return {};
    // The first call measures and the second converts. The byte count is passed explicitly, so no
    // terminator is counted in n.
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

}  // namespace

void CopyBMP(TBitmap* source, TBitmap* target) {
    if (!source || !target) return;
    // Size and format are set before drawing, so the picture lands on a surface that already
    // matches the source.
    target->SetSize(source->Width(), source->Height());
    target->SetPixelFormat(source->PixelFormat());
    target->Canvas()->Draw(0, 0, source);
}

void FillColor(HDC dc, const TRect& r, TColor colour) {
    HBRUSH brush = static_cast<HBRUSH>(gdi::Made(CreateSolidBrush(ColorRef(colour))));
    const RECT rect = r.ToRECT();
    FillRect(dc, &rect, brush);
    // FillRect takes the brush as an argument and it is never selected into the DC, so it can be
    // deleted at once.
    gdi::Delete(brush);
}

std::int64_t GetIntProperty(const TObject* object, std::string_view name) {
    const TPropInfo* prop = PropertyOf(object, name, TTypeKind::tkInteger);
    // A property that really holds -1 cannot be told from a missing one.
    return prop ? GetOrdProp(object, *prop) : -1;
}

std::string GetEnumProperty(const TObject* object, std::string_view name) {
    const TPropInfo* prop = PropertyOf(object, name, TTypeKind::tkEnumeration);
    return prop ? std::string(prop->PropType->EnumName(GetOrdProp(object, *prop))) : std::string();
}

// Gives an enumeration as its name and an integer as decimal text. PropertyOf answers for one kind
// only, so at most one branch applies; other kinds give an empty string.
std::string GetProperty(const TObject* object, std::string_view name) {
    if (const TPropInfo* prop = PropertyOf(object, name, TTypeKind::tkEnumeration))
        return std::string(prop->PropType->EnumName(GetOrdProp(object, *prop)));
    if (const TPropInfo* prop = PropertyOf(object, name, TTypeKind::tkInteger))
        return std::to_string(GetOrdProp(object, *prop));
    return {};
}

std::wstring GetStringProp(const TObject* object, std::string_view name) {
    const TPropInfo* prop = PropertyOf(object, name, TTypeKind::tkString);
    if (!prop) return {};
    // A wide text is read as its reader gives it, never through the system code page.
    if (prop->PropType == &TypeInfos::WideString) return Utf8ToWide(std::get<std::string>(prop->Get(object)));
    return StrToWideStr(GetStrProp(object, *prop));
}

TObject* GetObjProp(const TObject* object, std::string_view name, TClass minimum) {
    const TPropInfo* prop = PropertyOf(object, name, TTypeKind::tkClass);
    if (!prop) return nullptr;
    TObject* value = GetObjectProp(object, *prop);
    // A null minimum accepts any class. Otherwise an object of a foreign class gives null, so the
    // caller may cast the result to the minimum.
    return value && (!minimum || value->InheritsFrom(minimum)) ? value : nullptr;
}

// The method is written only when the property is found, so the caller must set it to a known
// value beforehand.
void GetObjMethod(const TObject* object, std::string_view name, TMethod& method) {
    if (const TPropInfo* prop = PropertyOf(object, name, TTypeKind::tkMethod)) method = GetMethodProp(object, *prop);
}

void SetProperty(TObject* object, std::string_view name, const std::string& value) {
    if (!object) return;
    const TPropInfo* prop = GetPropInfo(object, name);
    // A property without a setter is read-only and is skipped like a missing one.
    if (!prop || !prop->Set) return;
    switch (prop->PropType->Kind) {
    case TTypeKind::tkEnumeration: {
        const std::int64_t ordinal = prop->PropType->EnumValue(value);
        // A negative ordinal means the type has no value of that name; the property then keeps
        // what it had.
        if (ordinal >= 0) SetOrdProp(object, *prop, ordinal);
        break;
    }
    case TTypeKind::tkInteger: {
        std::int64_t number = 0;
        if (TryStrToInt64(value, number)) SetOrdProp(object, *prop, number);
        break;
    }
    case TTypeKind::tkString: SetStrProp(object, *prop, value); break;
    default: break;
    }
}

std::wstring StringReplaceW(const std::wstring& text, const std::wstring& oldText, const std::wstring& newText) {
    // find would report an empty text at position 0, and the new text would be put in front.
    if (oldText.empty()) return text;
    const std::size_t at = text.find(oldText);
    if (at == std::wstring::npos) return text;
    std::wstring out = text;
    out.replace(at, oldText.size(), newText);
    return out;
}

// A caption is read into room of a fixed size on both paths: asking an editor's window for the
// length of its text in UTF-16 makes it hand over its whole document to be measured, and then
// once more to be copied.
std::wstring GetWndText(HWND window) {
    if (Win32PlatformIsUnicode) {
        // Room for 1,000 characters and the terminator; a longer caption is cut. A failed call
        // returns 0 and so gives an empty string.
        wchar_t buffer[1001] = L"";
        const int copied = GetWindowTextW(window, buffer, 1001);
        return std::wstring(buffer, static_cast<std::size_t>(copied > 0 ? copied : 0));
    }
    char buffer[1001] = "";
    SendMessageA(window, WM_GETTEXT, 1000, reinterpret_cast<LPARAM>(buffer));
    return StrToWideStr(buffer);
}

bool IsPopupWindow(HWND window) {
    // WS_POPUP is the top bit of the 32-bit style, so the value is brought to an unsigned 32-bit
    // number before the test.
    const auto style = static_cast<std::uint32_t>(GetWindowLongPtrA(window, GWL_STYLE));
    return (style & WS_POPUP) || GetParent(window) == GetDesktopWindow();
}
