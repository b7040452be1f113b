/*
 * Keeps an unowned pointer to a replacement desktop and falls back to the system's while it is
 * null.
 */
#include "textlib/calculator/CalcDesktop.h"

namespace {

TCalcDesktop* installed = nullptr;

}  // namespace

TCalcDesktop& CalcDesktop() { return installed ? *installed : SystemCalcDesktop(); }

TCalcDesktop* SetCalcDesktop(TCalcDesktop* Desktop) {
    TCalcDesktop* previous = installed;
    installed = Desktop;
    return previous;
}
