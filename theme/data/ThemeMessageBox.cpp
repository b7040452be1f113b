/*
 * Holds the process-wide message box pointer without owning it, so an installed box must outlive
 * its installation.
 */
#include "theme/data/ThemeMessageBox.h"

namespace {

TThemeMessageBox* installed = nullptr;

}  // namespace

TThemeMessageBox& ThemeMessageBox() { return installed ? *installed : SystemThemeMessageBox(); }

TThemeMessageBox* SetThemeMessageBox(TThemeMessageBox* MessageBox) {
    TThemeMessageBox* previous = installed;
    installed = MessageBox;
    return previous;
}
