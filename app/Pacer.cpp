/*
 * Lets calls through by measuring from the last accepted one; a refusal never moves that mark.
 */
#include "app/Pacer.h"

bool TPacer::Due() {
    const auto now = FClock();
    if (FStarted && now - FLast < FInterval) return false;
    FStarted = true;
    FLast = now;
    return true;
}
