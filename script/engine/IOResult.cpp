/*
 * Holds one code per thread; taking it clears it, so a second take gives 0.
 */
#include "script/engine/IOResult.h"

namespace {

thread_local std::int32_t LastIOResult = 0;

}  // namespace

void SetIOResult(std::int32_t code) { LastIOResult = code; }

std::int32_t TakeIOResult() {
    const std::int32_t code = LastIOResult;
    LastIOResult = 0;
    return code;
}
