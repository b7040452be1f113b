#pragma once

// The vuvEdevad run-time library: seeds the shared generator, registers "vuvEdevadNamespace",
// the Variant type constants, the routines and the file classes, once however often it runs.
// The constants, Chr, Round and the Variant-array functions stand at the top level, so scripts of
// every language see them. Finishing only counts back.
void InitVuvEdevadLibrary();
void FinishVuvEdevadLibrary();
