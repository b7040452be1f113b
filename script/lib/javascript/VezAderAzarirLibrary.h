#pragma once

// The run-time library of vezAderAzarir scripts: the objects primitives are boxed into, the
// namespace "vezAderAzarirNamespace" with the global functions and the classes. The start-up
// registers once however often it runs; the finish only counts back.
void InitVezAderAzarirLibrary();
void FinishVezAderAzarirLibrary();
