// Point, SmallPoint, Rect and Bounds over the framework's geometry records.
#include "framework/ui/PointRoutines.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/classes/ClassesRows.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"

namespace classes_rows {

using namespace bindings;

// A small point is no record the engine knows: it travels as its four bytes, x in the low half.
TVOVHandle PackedSmallPoint(std::int16_t x, std::int16_t y) {
    const TSmallPoint p = SmallPoint(x, y);
    return {static_cast<std::int64_t>(static_cast<std::uint16_t>(p.x)) | static_cast<std::int64_t>(static_cast<std::uint16_t>(p.y)) << 16};
}

TBindingTable PointRoutineRows() {
    return {
        Routine("function Point(AX, AY: Integer): TPoint;", MakeRoutineAdaptor<[](std::int32_t x, std::int32_t y) { return Point(x, y); }>()),
        Routine("function SmallPoint(AX, AY: SmallInt): TSmallPoint;", MakeRoutineAdaptor<&PackedSmallPoint>()),
        Routine("function Rect(ALeft, ATop, ARight, ABottom: Integer): TRect;",
                MakeRoutineAdaptor<[](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) { return Rect(l, t, r, b); }>()),
        Routine("function Bounds(ALeft, ATop, AWidth, AHeight: Integer): TRect;",
                MakeRoutineAdaptor<[](std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) { return Bounds(l, t, w, h); }>()),
    };
}

}  // namespace classes_rows
