#pragma once

// What a list that refuses duplicates does with an item it already holds.
enum TDuplicates { dupIgnore, dupAccept, dupError };
