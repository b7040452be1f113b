/*
 * Declares the option objects for the bars around the text: column ruler, row numbers and bookmark
 * images. They hold settings and draw nothing themselves. Getters read the private fields
 * directly, while changes go through setters defined in the source file, which limit the numeric
 * values and pass the change on through the TNotifyPersistent base. The TypeInfos entries at the
 * end describe the classes and the enum to the property system.
 */
#pragma once
#include <cstdint>

#include "editor/NotifyPersistent.h"
#include "framework/core/Color.h"
#include "framework/core/TypeInfo.h"

// The column ruler above the text.
class TEditorRuler : public TNotifyPersistent {
    TESS_CLASS(TEditorRuler)
public:
    // Copies the options when the source is a TEditorRuler; another source goes to the base class.
    void Assign(const TPersistent* source) override;

    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool Edge() const { return FEdge; }
    void SetEdge(bool value);
    // Columns between long gauge marks: 8 or 10 (clamped to 8 … 10, rounded down to even).
    int GaugeRange() const { return FGaugeRange; }
    // Other values are adjusted and not refused, so GaugeRange() may differ from what was passed:
    // 9 is stored as 8.
    void SetGaugeRange(int value);
    TColor MarkColor() const { return FMarkColor; }
    void SetMarkColor(TColor value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

private:
    // The initializers bypass the setters: they notify nobody and must already lie in the allowed
    // range. The property table in the source file repeats them.
    TColor FBkColor = clSilver;
    TColor FColor = clBlack;
    bool FEdge = true;
    int FGaugeRange = 10;
    TColor FMarkColor = clBlack;
    bool FVisible = false;
};

// Whether the left bar numbers display rows or logical lines.
enum TEditorShowNumberMode : std::uint8_t { nmRow, nmLine };

// The bar of row numbers at the left edge.
class TEditorLeftbar : public TNotifyPersistent {
    TESS_CLASS(TEditorLeftbar)
public:
    // Takes over the options of another TEditorLeftbar as one update; other sources go to the base
    // class.
    void Assign(const TPersistent* source) override;

    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    // Digits of the number, 1 … 8.
    int Column() const { return FColumn; }
    // Out-of-range values move to the nearer limit, so 12 is stored as 8.
    void SetColumn(int value);
    bool Edge() const { return FEdge; }
    void SetEdge(bool value);
    // 0 … 100 pixels each.
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int value);
    int RightMargin() const { return FRightMargin; }
    void SetRightMargin(int value);
    bool ShowNumber() const { return FShowNumber; }
    void SetShowNumber(bool value);
    TEditorShowNumberMode ShowNumberMode() const { return FShowNumberMode; }
    void SetShowNumberMode(TEditorShowNumberMode value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool ZeroBase() const { return FZeroBase; }
    void SetZeroBase(bool value);
    bool ZeroLead() const { return FZeroLead; }
    void SetZeroLead(bool value);

private:
    TColor FBkColor = clSilver;
    TColor FColor = clBlack;
    // Must lie within the 1 to 8 that SetColumn enforces, as no setter runs on it.
    int FColumn = 4;
    bool FEdge = true;
    int FLeftMargin = 8;
    int FRightMargin = 4;
    bool FShowNumber = true;
    TEditorShowNumberMode FShowNumberMode = nmRow;
    bool FVisible = false;
    bool FZeroBase = false;
    bool FZeroLead = false;
};

// The bar of bookmark images beside the left bar; sizes 0 … 100 pixels.
class TEditorImagebar : public TNotifyPersistent {
    TESS_CLASS(TEditorImagebar)
public:
    void Assign(const TPersistent* source) override;

    int DigitWidth() const { return FDigitWidth; }
    // As with the margins and MarkWidth, a value below 0 is stored as 0 and one above 100 as 100.
    void SetDigitWidth(int value);
    int LeftMargin() const { return FLeftMargin; }
    void SetLeftMargin(int value);
    int MarkWidth() const { return FMarkWidth; }
    void SetMarkWidth(int value);
    int RightMargin() const { return FRightMargin; }
    void SetRightMargin(int value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

private:
    int FDigitWidth = 8;
    int FLeftMargin = 2;
    int FMarkWidth = 0;
    int FRightMargin = 2;
    // The image bar starts visible, while the ruler and the left bar start hidden.
    bool FVisible = true;
};

namespace TypeInfos {
// The names stand in the order of the enum values, nmRow 0 and nmLine 1. A new mode needs its name
// at the same place.
inline constexpr const char* EditorShowNumberModeNames[] = {"nmRow", "nmLine"};
inline constexpr TTypeInfo EditorShowNumberMode = EnumTypeInfo("TEditorShowNumberMode", EditorShowNumberModeNames);
// The address of StaticClass is stored, not its result, so the entry can be a compile-time
// constant and the class information is built only when asked for.
inline constexpr TTypeInfo EditorRuler = ClassTypeInfo("TEditorRuler", &TEditorRuler::StaticClass);
inline constexpr TTypeInfo EditorLeftbar = ClassTypeInfo("TEditorLeftbar", &TEditorLeftbar::StaticClass);
inline constexpr TTypeInfo EditorImagebar = ClassTypeInfo("TEditorImagebar", &TEditorImagebar::StaticClass);
}  // namespace TypeInfos
