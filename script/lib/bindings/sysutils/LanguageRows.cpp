// The list of the system's languages.
#include "framework/core/Languages.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

namespace {

using namespace bindings;

// Gives the object whose property is being read. The shims have no parameter for it, unlike
// IndexOf, which receives its self from the method adaptor, so this call belongs inside the body
// of a shim.
TLanguages* LanguagesSelf() { return ShimSelf<TLanguages>(); }

}  // namespace

// Binds TLanguages for scripts. A property is made of two rows: a shim function that does the
// reading, and the property heading whose read clause names that function. The two names must
// match letter for letter. None of the headings has a write clause, so scripts can read the
// properties but not assign them.
TBindingTable LanguageClassRows() {
    using I = std::int32_t;
    // The LCID alias stands first because the headings below use that name. Indexes go to the
    // framework unchanged. NameFromLocaleID takes the number while NameFromLCID takes a text, and
    // likewise LocaleID answers a number and ID a text.
    return {
        // The locale ids the headings name are the engine's 32-bit numbers.
        TypeAlias("LCID", "Cardinal"),
        Class(&TLanguages::StaticClass()),
        Method(PlainCreateHeading, PlainConstructor()),
        Method("function IndexOf(ID: LCID): Integer;", MakeMethodAdaptor<[](TLanguages* self, std::uint32_t id) { return self->IndexOf(id); }>()),
        Shim("function TLanguages_ReadCount:Integer;", MakeRoutineAdaptor<[] { return LanguagesSelf()->Count(); }>()),
        Property("property Count:Integer read TLanguages_ReadCount;"),
        Shim("function TLanguages_ReadName(Index: Integer):String;", MakeRoutineAdaptor<[](I index) { return LanguagesSelf()->Name(index); }>()),
        Property("property Name[Index: Integer]:String read TLanguages_ReadName;"),
        Shim("function TLanguages_ReadNameFromLocaleID(ID: LCID):String;",
             MakeRoutineAdaptor<[](std::uint32_t id) { return LanguagesSelf()->NameFromLocaleID(id); }>()),
        Property("property NameFromLocaleID[ID: LCID]:String read TLanguages_ReadNameFromLocaleID;"),
        Shim("function TLanguages_ReadNameFromLCID(const ID: string):String;",
             MakeRoutineAdaptor<[](const std::string& id) { return LanguagesSelf()->NameFromLCID(id); }>()),
        Property("property NameFromLCID[const ID: string]:String read TLanguages_ReadNameFromLCID;"),
        Shim("function TLanguages_ReadID(Index: Integer):String;", MakeRoutineAdaptor<[](I index) { return LanguagesSelf()->ID(index); }>()),
        Property("property ID[Index: Integer]:String read TLanguages_ReadID;"),
        Shim("function TLanguages_ReadLocaleID(Index: Integer):LCID;",
             MakeRoutineAdaptor<[](I index) { return LanguagesSelf()->LocaleID(index); }>()),
        Property("property LocaleID[Index: Integer]:LCID read TLanguages_ReadLocaleID;"),
        Shim("function TLanguages_ReadExt(Index: Integer):String;", MakeRoutineAdaptor<[](I index) { return LanguagesSelf()->Ext(index); }>()),
        Property("property Ext[Index: Integer]:String read TLanguages_ReadExt;"),
    };
}

// Kept apart from the class rows because the unit's table adds it later, after the exception
// classes and the variables. Its heading names TLanguages, so the class has to be registered by
// then.
TBindingTable LanguagesRow() {
    return {Routine("function Languages: TLanguages;", MakeRoutineAdaptor<[] { return Languages(); }>())};
}

}  // namespace sysutils_rows
