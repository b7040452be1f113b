// The controls unit's input-method routines: a window's input mode, the keyboard layout, and the
// wrappers of the system's input method library.
#include "framework/ui/ControlTypes.h"
#include "framework/ui/ImeMode.h"
#include "framework/ui/ImeRoutines.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

#include <cstdint>

namespace {

// An untyped buffer the composition is copied into: like a character buffer, one made for the
// call, whose text goes back to the script's variable.
struct TPointerBuffer : TVOVCharBuffer {
    using TVOVCharBuffer::TVOVCharBuffer;
};

}  // namespace

// Lets a routine take a script's pointer argument as a TPointerBuffer. Read builds the buffer from
// the argument's text, and Write hands the buffer's text back to the script's variable. The
// specialisation has to stand before the table below, because making the adaptor for
// Imm32GetCompositionString already needs it.
template <>
struct adaptor_detail::Native<TPointerBuffer> {
    // Matches the word pointer in the heading of Imm32GetCompositionString; typePOINTER is the one
    // script type listed, so a string argument is not among those this buffer accepts.
    static constexpr TVOVAdaptorTypes Types = AdaptorTypes({typePOINTER});
    static TPointerBuffer Read(void* p, std::int32_t type) { return TPointerBuffer(AdaptorReadText(p, type)); }
    static void Write(void* p, std::int32_t type, const TPointerBuffer& v) { AdaptorWriteText(p, type, v.Text()); }
};
// The mark is given to this exact type, since a specialisation made for a base class does not
// extend to a struct derived from it.
template <>
inline constexpr bool adaptor_detail::IsCharBuffer<TPointerBuffer> = true;

namespace controls_rows {

namespace {

using namespace bindings;

// Reinterprets the script's number as the handle without looking at it: 0 becomes a null context,
// and whether the context is still open is not checked here.
HIMC ContextOf(TVOVHandle context) { return reinterpret_cast<HIMC>(context.Value); }

TImeMode ImeModeOf(std::int32_t mode) {
    // The enumeration's values run from 0 to imHanguel, so -1 fails the first test and imHanguel +
    // 1 the second. The cast below has no else branch and counts on the refusal not returning.
    if (mode < 0 || mode > static_cast<std::int32_t>(TImeMode::imHanguel)) AdaptorIncompatibleTypes();
    return static_cast<TImeMode>(mode);
}

// The composition's form and font are records the engine does not know, so no script value
// holds one: nil sets nothing and answers false.
bool SetNoRecord(TVOVHandle, TVOVHandle record) {
    // Checked before the answer, so that a value other than nil is not mistaken for an ordinary
    // false. The context is ignored and the system library is not called.
    NoAddress(record);
    return false;
}

}  // namespace

// Pairs each script heading with an adaptor around a C++ callable. The callable is a template
// argument, so a lambda here cannot capture anything. Its parameters must follow the heading in
// order and kind: window, context and layout handles come as TVOVHandle, DWORD as a 32-bit
// unsigned number, and a var parameter as a reference.
TBindingTable ImeRoutineRows() {
    return {
        Routine("procedure SetImeMode(hWnd: HWND; Mode: TImeMode);", MakeRoutineAdaptor<[](TVOVHandle window, std::int32_t mode) {
                    SetImeMode(WindowOf(window), ImeModeOf(mode));
                }>()),
        Routine("procedure SetImeName(Name: TImeName);",
                MakeRoutineAdaptor<[](TLooseText name) { SetImeName(name.Value); }>()),
        Routine("function Win32NLSEnableIME(hWnd: HWND; Enable: Boolean): Boolean;",
                MakeRoutineAdaptor<[](TVOVHandle window, bool enable) { return Win32NLSEnableIME(WindowOf(window), enable); }>()),
        Routine("function Imm32GetContext(hWnd: HWND): HIMC;", MakeRoutineAdaptor<[](TVOVHandle window) {
                    return TVOVHandle{reinterpret_cast<std::intptr_t>(Imm32GetContext(WindowOf(window)))};
                }>()),
        Routine("function Imm32ReleaseContext(hWnd: HWND; hImc: HIMC): Boolean;",
                MakeRoutineAdaptor<[](TVOVHandle window, TVOVHandle context) {
                    return Imm32ReleaseContext(WindowOf(window), ContextOf(context));
                }>()),
        Routine("function Imm32GetConversionStatus(hImc: HIMC; var Conversion, Sentence: DWORD): Boolean;",
                MakeRoutineAdaptor<[](TVOVHandle context, std::uint32_t& conversion, std::uint32_t& sentence) {
                    // DWORD is unsigned long on Windows, a different type from std::uint32_t
                    // despite the equal width, so the script's references cannot be bound
                    // directly. The locals start with the script's values, so a call that leaves
                    // them alone changes nothing.
                    DWORD c = conversion, s = sentence;
                    const bool got = Imm32GetConversionStatus(ContextOf(context), c, s);
                    // Copied back whether or not the call succeeded; the script tells the cases
                    // apart by the result.
                    conversion = c, sentence = s;
                    return got;
                }>()),
        Routine("function Imm32SetConversionStatus(hImc: HIMC; Conversion, Sentence: DWORD): Boolean;",
                MakeRoutineAdaptor<[](TVOVHandle context, std::uint32_t conversion, std::uint32_t sentence) {
                    return Imm32SetConversionStatus(ContextOf(context), conversion, sentence);
                }>()),
        Routine("function Imm32SetOpenStatus(hImc: HIMC; fOpen: Boolean): Boolean;",
                MakeRoutineAdaptor<[](TVOVHandle context, bool open) { return Imm32SetOpenStatus(ContextOf(context), open); }>()),
        Routine("function Imm32SetCompositionWindow(hImc: HIMC; lpCompForm: PCOMPOSITIONFORM): Boolean;",
                MakeRoutineAdaptor<&SetNoRecord>()),
        Routine("function Imm32SetCompositionFont(hImc: HIMC; lpLogfont: PLOGFONTA): Boolean;",
                MakeRoutineAdaptor<&SetNoRecord>()),
        Routine("function Imm32GetCompositionString(hImc: HIMC; dWord1: DWORD; lpBuf: pointer; dwBufLen: DWORD): Longint;",
                MakeRoutineAdaptor<[](TVOVHandle context, std::uint32_t index, TPointerBuffer& buffer, std::uint32_t bufLen) {
                    // Reserve supplies the memory the composition is written to, and the same
                    // bufLen goes to the library, so both sides agree on the size. Changing one
                    // use means changing the other. The text reaches the script afterwards through
                    // Write above.
                    return Longint(Imm32GetCompositionString(ContextOf(context), index, buffer.Reserve(bufLen), bufLen));
                }>()),
        Routine("function Imm32IsIME(hKl: HKL): Boolean;", MakeRoutineAdaptor<[](TVOVHandle layout) {
                    // A keyboard layout handle, not an input context, hence its own cast instead
                    // of ContextOf.
                    return Imm32IsIME(reinterpret_cast<HKL>(layout.Value));
                }>()),
        Routine("function Imm32NotifyIME(hImc: HIMC; dwAction, dwIndex, dwValue: DWORD): Boolean;",
                MakeRoutineAdaptor<[](TVOVHandle context, std::uint32_t action, std::uint32_t index, std::uint32_t value) {
                    return Imm32NotifyIME(ContextOf(context), action, index, value);
                }>()),
    };
}

}  // namespace controls_rows
