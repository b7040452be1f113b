/*
 * Holds the storage for the engine's dump switch, initially off.
 */
#include "script/engine/EngineFailure.h"

bool _IsDump = false;
