#include "editor/PrintDevice.h"

#include "framework/core/Exception.h"

std::string TNoPrintDevice::PrinterName() { throw Exception("No printer is installed"); }
