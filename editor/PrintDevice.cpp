/*
 * Makes asking for a printer's name raise an exception when none is installed.
 */
#include "editor/PrintDevice.h"

#include "framework/base/Exception.h"

std::string TNoPrintDevice::PrinterName() { throw Exception("No printer is installed"); }
