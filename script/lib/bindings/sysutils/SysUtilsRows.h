#pragma once
#include "script/lib/bindings/BindingTable.h"

// The sysutils unit's table, in parts of related routines, each in registration order.
namespace sysutils_rows {

TBindingTable VariableRows();         // EmptyStr to ListSeparator
TBindingTable HeapRows();             // AllocMem to AppendStr, AddExitProc in its place
TBindingTable StringRows();           // UpperCase to FmtLoadStr
TBindingTable FileRows();             // FileOpen to RemoveDir, FileRead and FileWrite in their places
TBindingTable NullTerminatedRows();   // StrLen to StrDispose
TBindingTable FormattingRows();       // Format to FloatToDecimal
TBindingTable DateRows();             // DateTimeToTimeStamp to DateTimeToString
TBindingTable LocaleRows();           // SysErrorMessage to GetFormatSettings
TBindingTable MultiByteRows();        // ByteType to AnsiStrScan
TBindingTable ReplaceRows();          // rfReplaceAll, rfIgnoreCase, StringReplace, WrapText
TBindingTable HexDisplayPrefixRow();
TBindingTable LanguageClassRows();    // TLanguages
TBindingTable LanguagesRow();         // Languages
TBindingTable ExceptionClassRows();   // Exception, EHeapException, EInOutError, EExternal, EWin32Error
TBindingTable SystemErrorRows();      // SysErrorMessage
TBindingTable ErrorRows();            // ExceptObject to Beep
TBindingTable CommandLineRows();      // FindCmdLineSwitch, FreeAndNil, both Supports
TBindingTable PackageRows();          // LoadPackage to FinalizePackage
TBindingTable ProcessEndRows();       // RaiseLastWin32Error to RPR
TBindingTable SynchronizerRows();     // TMultiReadExclusiveWriteSynchronizer

}  // namespace sysutils_rows

class TVOVMethodBody;

// The routines with bodies of their own, over the engine's argument block.
namespace sysutils_wrappers {

void FileRead(TVOVMethodBody& body);
void FileWrite(TVOVMethodBody& body);
void StringReplace(TVOVMethodBody& body);

}  // namespace sysutils_wrappers
