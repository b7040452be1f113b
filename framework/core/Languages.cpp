/*
 * Answers questions about the installed locales from a copy taken once, in the constructor. Access
 * by index goes through At, which raises EListError outside 0 to Count() - 1, while lookups by id
 * go through IndexOf and report a miss as -1 or an empty name.
 */
#include "framework/core/Languages.h"

#include <memory>

#include "framework/core/Conversions.h"
#include "framework/core/Format.h"
#include "framework/core/FormatSettings.h"
#include "framework/core/ListErrors.h"

const TClassInfo& TLanguages::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TLanguages>("TLanguages", &TObject::StaticClass());
    return info;
}

TLanguages::TLanguages() : FLocales(platform::InstalledLocales()) {}

const platform::InstalledLocale& TLanguages::At(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format(SListIndexError, {index}));
    return FLocales[static_cast<std::size_t>(index)];
}

std::string TLanguages::Name(int index) const { return At(index).Name; }

std::string TLanguages::NameFromLocaleID(LCID id) const {
    const int index = IndexOf(id);
    return index < 0 ? std::string() : Name(index);
}

std::string TLanguages::NameFromLCID(const std::string& id) const {
    // "$0411" and "1041" both give id 1041. Text that is no number becomes id 0, which is then
    // looked up like any other.
    return NameFromLocaleID(static_cast<LCID>(StrToIntDef(id, 0)));
}

// Id 0x0411 gives the prefix followed by "00000411".
std::string TLanguages::ID(int index) const { return HexDisplayPrefix + IntToHex(static_cast<int>(At(index).Id), 8); }

TLanguages::LCID TLanguages::LocaleID(int index) const { return At(index).Id; }

std::string TLanguages::Ext(int index) const { return At(index).Abbreviation; }

int TLanguages::IndexOf(LCID id) const {
    for (int i = 0; i < Count(); ++i)
        if (FLocales[static_cast<std::size_t>(i)].Id == id) return i;
    return -1;
}

TLanguages* Languages() {
    // Built on the first call, once even if threads race for it; the static keeps ownership, so
    // callers must not delete the result.
    static const std::unique_ptr<TLanguages> languages = std::make_unique<TLanguages>();
    return languages.get();
}
