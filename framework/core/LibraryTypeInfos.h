/*
 * Builds constant descriptions of enumerations, pairing each type's name with an array of its
 * value names. A name's position in its array stands for the ordinal, so an array has to follow
 * its enumeration's declaration exactly, starting at 0 and without gaps. Being inline, each
 * constant is one object with one address, whichever source files include it.
 */
#pragma once
// The type information of the enumerations of the class library, each with its value names in
// ordinal order, for whatever looks types up by their information (stored descriptions, scripts).
#include "framework/core/Alignment.h"
#include "framework/core/BiDiMode.h"
#include "framework/core/ComponentRegistry.h"
#include "framework/core/Duplicates.h"
#include "framework/core/Filer.h"
#include "framework/core/List.h"
#include "framework/core/ObjectText.h"
#include "framework/core/StreamAdapter.h"
#include "framework/core/Thread.h"
#include "framework/core/TypeInfo.h"

namespace TypeInfos {
// Position gives the value: bdLeftToRight is 0 and bdRightToLeftReadingOnly is 3.
inline constexpr const char* BiDiModeNames[] = {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                                                "bdRightToLeftReadingOnly"};
// The string is the type's full name, with the T that the constant's own name leaves off.
inline constexpr TTypeInfo BiDiMode = EnumTypeInfo("TBiDiMode", BiDiModeNames);
inline constexpr const char* DuplicatesNames[] = {"dupIgnore", "dupAccept", "dupError"};
inline constexpr TTypeInfo Duplicates = EnumTypeInfo("TDuplicates", DuplicatesNames);
// Same order as TListNotification in List.h: lnExtracted is 1 and lnDeleted 2, so swapping them
// here would misname both.
inline constexpr const char* ListNotificationNames[] = {"lnAdded", "lnExtracted", "lnDeleted"};
inline constexpr TTypeInfo ListNotification = EnumTypeInfo("TListNotification", ListNotificationNames);
inline constexpr const char* StreamOwnershipNames[] = {"soReference", "soOwned"};
inline constexpr TTypeInfo StreamOwnership = EnumTypeInfo("TStreamOwnership", StreamOwnershipNames);
// Twenty names, from vaNull at 0 to vaInt64 at 19; the rows have no meaning of their own. A name
// added or dropped in the middle shifts all those after it: without vaSet at 11, vaLString would
// move from 12 to 11.
inline constexpr const char* ValueTypeNames[] = {
    "vaNull",   "vaList",  "vaInt8",       "vaInt16", "vaInt32",  "vaExtended", "vaString",
    "vaIdent",  "vaFalse", "vaTrue",       "vaBinary", "vaSet",   "vaLString",  "vaNil",
    "vaCollection", "vaSingle", "vaCurrency", "vaDate", "vaWString", "vaInt64"};
inline constexpr TTypeInfo ValueType = EnumTypeInfo("TValueType", ValueTypeNames);
// Positions 0 to 2 are ordinals, not bit masks.
inline constexpr const char* FilerFlagNames[] = {"ffInherited", "ffChildPos", "ffInline"};
inline constexpr TTypeInfo FilerFlag = EnumTypeInfo("TFilerFlag", FilerFlagNames);
// Runs from lowest to highest, with tpNormal in the middle at 3.
inline constexpr const char* ThreadPriorityNames[] = {"tpIdle",   "tpLowest",  "tpLower",       "tpNormal",
                                                      "tpHigher", "tpHighest", "tpTimeCritical"};
inline constexpr TTypeInfo ThreadPriority = EnumTypeInfo("TThreadPriority", ThreadPriorityNames);
inline constexpr const char* OperationNames[] = {"opInsert", "opRemove"};
inline constexpr TTypeInfo Operation = EnumTypeInfo("TOperation", OperationNames);
inline constexpr const char* ActiveXRegTypeNames[] = {"axrComponentOnly", "axrIncludeDescendants"};
inline constexpr TTypeInfo ActiveXRegType = EnumTypeInfo("TActiveXRegType", ActiveXRegTypeNames);
inline constexpr const char* StreamOriginalFormatNames[] = {"sofUnknown", "sofBinary", "sofText"};
inline constexpr TTypeInfo StreamOriginalFormat = EnumTypeInfo("TStreamOriginalFormat", StreamOriginalFormatNames);
}  // namespace TypeInfos
