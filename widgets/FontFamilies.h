#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Set.h"

// What a font family is (its technology, where it exists, its character set and pitch) and the
// rules by which a font-name list picks the families it shows.

enum class TFontNameFilter { fnfDevice, fnfVector, fnfRaster, fnfTrueType, fnfPrinter, fnfSymbolFont, fnfJapanese,
                             fnfFixedPitch, fnfLyingFont };
using TFontNameFilters = TSet<TFontNameFilter>;
enum class TFontIconPriority { fipTrueType, fipPrinter };

// The attribute word of a family: the enumeration's font type in bits 0-7 (1 raster, 2 device,
// 4 TrueType), the character set in bits 16-23, and these flags.
namespace FontAttributes {
inline constexpr std::uint32_t Raster = 1, Device = 2, TrueType = 4;
inline constexpr std::uint32_t Vector = 0x200, FixedPitch = 0x400, PrinterOnly = 0x800, OnPrinter = 0x80000000u;
inline constexpr int SymbolCharset = 2, ShiftJisCharset = 128;
}  // namespace FontAttributes

struct TFontFamily {
    std::string Name;
    std::uint32_t Attributes = 0;
};
using TFontFamilyList = std::vector<TFontFamily>;

// The word of one enumerated face: its font type, the character set of its text metric, and
// the pitch-and-family byte of its text metric (bit 0 set for variable pitch, bit 1 for vector).
std::uint32_t FontAttributeWord(unsigned fontType, int charset, unsigned metricPitchAndFamily);
// Adds an enumerated face unless the list ends with a face of the same family (the enumeration
// gives a family's faces one after another).
void AddEnumeratedFace(TFontFamilyList& list, const std::string& name, std::uint32_t attributes);
// Orders the list by name without regard to case.
void SortFontFamilies(TFontFamilyList& list);
// Joins the printer's families (sorted) into the screen's (sorted): every printer family is
// marked as on the printer; one the screen lacks is also marked printer-only and inserted in
// order, one the screen has takes the OR of both words.
void MergePrinterFamilies(TFontFamilyList& screen, TFontFamilyList printer);

TFontNameFilters FontFilterFlags(const std::string& name, std::uint32_t attributes);
bool IsPrinterOnlyFont(std::uint32_t attributes);

// Whether a list shows the family: the names always shown, the names never shown, the
// attributes a listed family must have, and the attributes it may have.
bool FontFamilyListed(const TFontFamily& family, const std::function<bool(const std::string&)>& alwaysShown,
                      const std::function<bool(const std::string&)>& neverShown, TFontNameFilters exclusive,
                      TFontNameFilters collect);

// The required attributes after a change from `old` to `value`: at most one font technology is
// required at a time, the first one the change adds.
TFontNameFilters RequireOneTechnology(TFontNameFilters old, TFontNameFilters value);
