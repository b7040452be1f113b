/*
 * Gives each print setting an enum, a table of its enumerators' names and a TTypeInfo that joins
 * the table to the type's name.
 */
#pragma once
#include "framework/core/TypeInfo.h"

enum class TStringsPrinterHeaderAlign { haNone, haLeft, haCenter, haRight };
enum class TStringsPrinterPageOption { poBoth, poOdd, poEven };
enum class TStringsPrinterRangeOption { roWhole, roLimited };
enum class TStringsPrinterPrintMode { pmBW, pmThreeColor, pmBWFontStyle, pmColorToken };

namespace TypeInfos {
// The names stand in declaration order, so an enumerator's value is its index: haCenter is 2 and
// entry 2 is "haCenter". A value added or moved in an enum needs the same change in its table.
inline constexpr const char* StringsPrinterHeaderAlignNames[] = {"haNone", "haLeft", "haCenter", "haRight"};
// Being inline, this is one and the same object in all source files that include it.
inline constexpr TTypeInfo StringsPrinterHeaderAlign =
    EnumTypeInfo("TStringsPrinterHeaderAlign", StringsPrinterHeaderAlignNames);
inline constexpr const char* StringsPrinterPageOptionNames[] = {"poBoth", "poOdd", "poEven"};
inline constexpr TTypeInfo StringsPrinterPageOption =
    EnumTypeInfo("TStringsPrinterPageOption", StringsPrinterPageOptionNames);
inline constexpr const char* StringsPrinterRangeOptionNames[] = {"roWhole", "roLimited"};
inline constexpr TTypeInfo StringsPrinterRangeOption =
    EnumTypeInfo("TStringsPrinterRangeOption", StringsPrinterRangeOptionNames);
inline constexpr const char* StringsPrinterPrintModeNames[] = {"pmBW", "pmThreeColor", "pmBWFontStyle", "pmColorToken"};
inline constexpr TTypeInfo StringsPrinterPrintMode =
    EnumTypeInfo("TStringsPrinterPrintMode", StringsPrinterPrintModeNames);
}  // namespace TypeInfos
