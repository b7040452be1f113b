#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "framework/platform/LocaleInfo.h"

// The languages of the locales the system has installed, in the system's order.
class TLanguages : public TObject {
    TESS_CLASS(TLanguages)
public:
    // The system's locale id (0x0411 Japanese); in the class, so as not to meet the system
    // headers' own name.
    using LCID = std::uint32_t;

    TLanguages();

    int Count() const { return static_cast<int>(FLocales.size()); }
    // The language's name in the system's language.
    std::string Name(int index) const;
    // "" when no installed locale has the id.
    std::string NameFromLocaleID(LCID id) const;
    // The id as a text, decimal or hexadecimal with the "$" or "0x" prefix.
    std::string NameFromLCID(const std::string& id) const;
    // The locale id as a text: HexDisplayPrefix and eight hexadecimal digits.
    std::string ID(int index) const;
    LCID LocaleID(int index) const;
    // The language's three-letter abbreviation ("JPN"), the extension of files for it.
    std::string Ext(int index) const;
    // -1 when no installed locale has the id.
    int IndexOf(LCID id) const;

private:
    const platform::InstalledLocale& At(int index) const;

    std::vector<platform::InstalledLocale> FLocales;
};

// The one list, made when first asked for.
TLanguages* Languages();
