#pragma once

// Registers the skinners of edits, combo boxes, up-downs, progress bars, track bars, date-time
// pickers and tabs with control discovery.
void RegisterFieldSkinners();
