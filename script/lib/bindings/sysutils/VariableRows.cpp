// The locale, format and version variables, bound to the framework's own: a script's write
// changes how the framework formats and parses from then on.
#include "framework/core/FormatSettings.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

using namespace bindings;

// The rows carry the addresses of the framework's variables, not their values, so building the
// table reads none of the settings. The type text beside an address has to follow the declared
// type of that variable, so a change of one means a change of the other. These 22 rows and the one
// from HexDisplayPrefixRow make up the 23 variables in the sysutils row of UnitTable; adding or
// dropping a row here means changing that number too.
TBindingTable VariableRows() {
    return {
        Variable("EmptyStr", "STRING", &EmptyStr),
        Variable("Win32Platform", "INTEGER", &Win32Platform),
        Variable("Win32MajorVersion", "INTEGER", &Win32MajorVersion),
        Variable("Win32MinorVersion", "INTEGER", &Win32MinorVersion),
        Variable("Win32BuildNumber", "INTEGER", &Win32BuildNumber),
        Variable("Win32CSDVersion", "STRING", &Win32CSDVersion),
        Variable("CurrencyString", "STRING", &CurrencyString),
        Variable("CurrencyFormat", "BYTE", &CurrencyFormat),
        Variable("NegCurrFormat", "BYTE", &NegCurrFormat),
        Variable("ThousandSeparator", "CHAR", &ThousandSeparator),
        Variable("DecimalSeparator", "CHAR", &DecimalSeparator),
        Variable("CurrencyDecimals", "BYTE", &CurrencyDecimals),
        Variable("DateSeparator", "CHAR", &DateSeparator),
        Variable("ShortDateFormat", "STRING", &ShortDateFormat),
        Variable("LongDateFormat", "STRING", &LongDateFormat),
        Variable("TimeSeparator", "CHAR", &TimeSeparator),
        Variable("TimeAMString", "STRING", &TimeAMString),
        Variable("TimePMString", "STRING", &TimePMString),
        Variable("ShortTimeFormat", "STRING", &ShortTimeFormat),
        Variable("LongTimeFormat", "STRING", &LongTimeFormat),
        Variable("TwoDigitYearCenturyWindow", "WORD", &TwoDigitYearCenturyWindow),
        Variable("ListSeparator", "CHAR", &ListSeparator),
    };
}

// A table of one row, apart from VariableRows, so that a caller can place it elsewhere among the
// registrations.
TBindingTable HexDisplayPrefixRow() { return {Variable("HexDisplayPrefix", "STRING", &HexDisplayPrefix)}; }

}  // namespace sysutils_rows
