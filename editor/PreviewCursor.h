#pragma once

// The print preview's open hand, over a page larger than its window. Kept apart from the other
// cursor numbers so that window code, which has the framework's own cursor table, can name it.
constexpr int crOpenHand = 1960;
