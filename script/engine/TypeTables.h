#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Variant.h"
#include "script/engine/EngineLists.h"

// The engine's base type ids 0..39.
enum : std::int32_t {
    typeVOID, typeVARIANT, typeOLEVARIANT, typeBYTE, typeCHAR, typeBOOLEAN, typeWORDBOOL, typeLONGBOOL, typeINTEGER,
    typeCARDINAL, typePOINTER, typeDOUBLE, typeSTRING, typeENUMERATION, typeRECORD, typeARRAY, typeFILE,
    typeTEXTFILE, typeSUBRANGE, typeSET, typeCLASS, typeCLASSREF, typeDYNAMICARRAY, typePCHAR, typeWORD,
    typeSHORTINT, typeSMALLINT, typeINT64, typeSINGLE, typeCURRENCY, typeCOMP, typeREAL48, typeEXTENDED,
    typeINTERFACE, typeMETHOD, typeSHORTSTRING, typeWIDECHAR, typeWIDESTRING, typePWIDECHAR, typeTVarRec
};
constexpr int kBaseTypeCount = 40;

// The type names in id order with their sizes in bytes (-1: given by the declaration); sizes are
// those of this 64-bit program's memory.
class TVOVTypes {
public:
    void AddType(std::string name, int size);
    int GetSize(std::int32_t id) const;                // 0 for an id outside the list
    std::int32_t GetTypeID(std::string_view name) const;  // case ignored; -1 when none
    const std::string& GetName(std::int32_t id) const { return FNames.at(static_cast<std::size_t>(id)); }
    int Count() const { return static_cast<int>(FNames.size()); }
    void Clear();

private:
    std::vector<std::string> FNames;
    std::vector<int> FSizes;
};

extern TVOVTypes VOVTypes;
// The symbol-kind names: "NONE", "VAR", ... "HINTF" (kinds 0..11).
extern std::vector<std::string> VOVKinds;

// Type families as 32-bit sets of ids 0..31.
using TVOVTypeSet = std::uint32_t;
constexpr TVOVTypeSet TypeBit(std::int32_t id) { return TVOVTypeSet(1) << id; }
constexpr TVOVTypeSet IntegerVovTypes = TypeBit(typeBYTE) | TypeBit(typeINTEGER) | TypeBit(typeCARDINAL) |
                                        TypeBit(typeWORD) | TypeBit(typeSHORTINT) | TypeBit(typeSMALLINT) |
                                        TypeBit(typeINT64);
constexpr TVOVTypeSet BooleanVovTypes = TypeBit(typeBOOLEAN);
constexpr TVOVTypeSet StringVovTypes = TypeBit(typeSTRING);
constexpr TVOVTypeSet RealVovTypes = TypeBit(typeDOUBLE) | TypeBit(typeSINGLE) | TypeBit(typeCURRENCY);
constexpr TVOVTypeSet VariantVovTypes = TypeBit(typeVARIANT);
extern TVOVTypeSet SupportedVovTypes;
// Whether a type id is in a set; ids outside 0..31 never are.
constexpr bool InTypeSet(std::int32_t id, TVOVTypeSet set) { return id >= 0 && id < 32 && (set >> id & 1u); }

// The result type of a binary operation on two types and whether a value of one type may be
// assigned to a target of another, as the tables give them (0 / false: no entry). Ids outside
// 1..40 have no entries; there is no type 40, so that row and column are always empty.
std::int32_t OPResultType(std::int32_t a, std::int32_t b);
bool AssResultType(std::int32_t target, std::int32_t value);

// The type id that describes a value: INTEGER, DOUBLE, BOOLEAN, STRING, else VARIANT.
std::int32_t GetVOVType(const Variant& v);

extern TOperatorList OverloadableOperators;
extern TOperatorList RelationalOperators;

constexpr double MAX_VALUE = 1.7E307;
constexpr double MIN_VALUE = 5E-324;

// The start-up of the engine's base unit: the engine lock, the type names, the kinds, the
// operations, the matrices, the supported types and the operator lists, in that order. The
// program's ordered start-up list runs it once; FinishEngineBase undoes it.
void InitEngineBase();
void FinishEngineBase();
