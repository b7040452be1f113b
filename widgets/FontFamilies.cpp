/*
 * Turns enumerated fonts into families with attribute words and decides which of them a list
 * shows. Faces are collected with AddEnumeratedFace, and the screen and printer lists must both be
 * sorted before MergePrinterFamilies joins them. FontFamilyListed then translates a family's word
 * into filter flags and tests them against the caller's sets.
 */
#include "widgets/FontFamilies.h"

#include <algorithm>

#include "framework/core/StringRoutines.h"

using enum TFontNameFilter;

namespace {
// The filter treats these two groups differently: a family needs one accepted technology, but
// every restriction it carries must be accepted. A new filter value has to join one of them to
// affect what is collected.
constexpr TFontNameFilters Technologies{fnfDevice, fnfVector, fnfRaster, fnfTrueType};
constexpr TFontNameFilters Restrictions{fnfPrinter, fnfSymbolFont, fnfJapanese, fnfFixedPitch, fnfLyingFont};

// Sorting and the search in MergePrinterFamilies must share this order, or the search would miss
// families.
bool NameLess(const TFontFamily& a, const TFontFamily& b) { return AnsiCompareText(a.Name, b.Name) < 0; }
}  // namespace

std::uint32_t FontAttributeWord(unsigned fontType, int charset, unsigned metricPitchAndFamily) {
    std::uint32_t word = (fontType & 0xFF) | (static_cast<std::uint32_t>(charset & 0xFF) << 16);
    if ((metricPitchAndFamily & 1) == 0) word |= FontAttributes::FixedPitch;
    // Vector is set only when the font type byte is zero. Type 4 with charset 128 and metric byte
    // 3 gives 0x800004, without it.
    if ((metricPitchAndFamily & 2) != 0 && (fontType & 0xFF) == 0) word |= FontAttributes::Vector;
    return word;
}

void AddEnumeratedFace(TFontFamilyList& list, const std::string& name, std::uint32_t attributes) {
    if (!list.empty() && SameText(list.back().Name, name)) return;
    list.push_back({name, attributes});
}

void SortFontFamilies(TFontFamilyList& list) { std::stable_sort(list.begin(), list.end(), NameLess); }

void MergePrinterFamilies(TFontFamilyList& screen, TFontFamilyList printer) {
    for (TFontFamily& family : printer) {
        family.Attributes |= FontAttributes::OnPrinter;
        // Searched afresh for each family, since an insertion can invalidate earlier iterators.
        // Inserting at the found place keeps the list sorted for the next search.
        const auto at = std::lower_bound(screen.begin(), screen.end(), family, NameLess);
        if (at != screen.end() && SameText(at->Name, family.Name)) {
            at->Attributes |= family.Attributes;
        } else {
            family.Attributes |= FontAttributes::PrinterOnly;
            screen.insert(at, family);
        }
    }
}

TFontNameFilters FontFilterFlags(const std::string& name, std::uint32_t attributes) {
    TFontNameFilters flags;
    const std::uint32_t type = attributes & 0xFF;
    const int charset = static_cast<int>((attributes >> 16) & 0xFF);
    if (type & FontAttributes::Device) flags.Include(fnfDevice);
    if (attributes & FontAttributes::Vector) flags.Include(fnfVector);
    if (type & FontAttributes::Raster) flags.Include(fnfRaster);
    if (type & FontAttributes::TrueType) flags.Include(fnfTrueType);
    if (attributes & FontAttributes::OnPrinter) flags.Include(fnfPrinter);
    if (charset == FontAttributes::SymbolCharset) flags.Include(fnfSymbolFont);
    if (charset == FontAttributes::ShiftJisCharset) flags.Include(fnfJapanese);
    if (attributes & FontAttributes::FixedPitch) flags.Include(fnfFixedPitch);
    if (!name.empty() && name[0] == '@') flags.Include(fnfLyingFont);
    return flags;
}

bool IsPrinterOnlyFont(std::uint32_t attributes) { return (attributes & FontAttributes::PrinterOnly) != 0; }

bool FontFamilyListed(const TFontFamily& family, const std::function<bool(const std::string&)>& alwaysShown,
                      const std::function<bool(const std::string&)>& neverShown, TFontNameFilters exclusive,
                      TFontNameFilters collect) {
    // The always-shown names win over the never-shown ones, and both bypass the attribute tests.
    if (alwaysShown(family.Name)) return true;
    if (neverShown(family.Name)) return false;
    TFontNameFilters flags = FontFilterFlags(family.Name, family.Attributes);
    // A family the screen also has doesn't count as a printer font here, so collecting without
    // fnfPrinter still shows it.
    if (!IsPrinterOnlyFont(family.Attributes)) flags.Exclude(fnfPrinter);
    // A fixed-pitch TrueType family fails here when only fnfTrueType is collected, and passes once
    // fnfFixedPitch is added.
    if (!((flags * Restrictions) - collect).Empty()) return false;
    if ((flags * collect * Technologies).Empty()) return false;
    return (exclusive - flags).Empty();
}

TFontNameFilters RequireOneTechnology(TFontNameFilters old, TFontNameFilters value) {
    // The new technology replaces the others while restrictions stay: adding fnfTrueType to
    // fnfRaster and fnfFixedPitch leaves fnfTrueType and fnfFixedPitch. If several are new, the
    // order of this list decides.
    for (TFontNameFilter technology : {fnfDevice, fnfVector, fnfRaster, fnfTrueType})
        if (value.Contains(technology) && !old.Contains(technology))
            return (value - Technologies).Include(technology);
    return value;
}
