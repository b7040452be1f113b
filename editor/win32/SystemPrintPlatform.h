#pragma once
#include <memory>

#include "editor/StringsPrinterPlatform.h"

class TPrinter;

// Printing on the system: the program's printer object, page metafiles, the progress and
// preview forms, and the error message box.
std::unique_ptr<TStringsPrinterPlatform> CreateSystemPrintPlatform();

// Prints the chosen pages as one job on `printer`: every page stretched onto the printer's
// page, a new sheet before every page but the first. The job is ended also when an exception
// passes, which then goes on to the caller.
void PrintMetafilePages(TPrinter& printer, class TMetaFileList& pages, const std::vector<int>& indexes,
                        const std::string& title);
