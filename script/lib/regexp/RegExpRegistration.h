#pragma once

// Registers the script class RegExp, its methods, its sub-match accessors and their properties
// in the global definition list. The engine unit's start-up calls it once the list exists.
void Initialization_BASE_REGEXP();
