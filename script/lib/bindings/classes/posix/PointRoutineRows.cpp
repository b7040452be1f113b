// Point, SmallPoint, Rect and Bounds where the framework has no windows: the engine's TPoint and
// TRect structures over records of the same layout, computed as the framework computes them.
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace {

struct TPointRecord {
    std::int32_t X, Y;
};
struct TRectRecord {
    std::int32_t Left, Top, Right, Bottom;
};

}  // namespace

template <>
inline constexpr bool IsAdaptorRecord<TPointRecord> = true;
template <>
inline constexpr bool IsAdaptorRecord<TRectRecord> = true;

namespace classes_rows {

using namespace bindings;

// A small point is no record the engine knows: it travels as its four bytes, x in the low half.
TVOVHandle PackedSmallPoint(std::int16_t x, std::int16_t y) {
    return {static_cast<std::int64_t>(static_cast<std::uint16_t>(x)) | static_cast<std::int64_t>(static_cast<std::uint16_t>(y)) << 16};
}

TBindingTable PointRoutineRows() {
    return {
        Routine("function Point(AX, AY: Integer): TPoint;",
                MakeRoutineAdaptor<[](std::int32_t x, std::int32_t y) { return TPointRecord{x, y}; }>()),
        Routine("function SmallPoint(AX, AY: SmallInt): TSmallPoint;", MakeRoutineAdaptor<&PackedSmallPoint>()),
        Routine("function Rect(ALeft, ATop, ARight, ABottom: Integer): TRect;",
                MakeRoutineAdaptor<[](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) { return TRectRecord{l, t, r, b}; }>()),
        Routine("function Bounds(ALeft, ATop, AWidth, AHeight: Integer): TRect;",
                MakeRoutineAdaptor<[](std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
                    return TRectRecord{l, t, l + w, t + h};
                }>()),
    };
}

}  // namespace classes_rows
