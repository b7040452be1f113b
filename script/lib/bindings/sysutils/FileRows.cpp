// Files by handle, file names and the changes to files and folders.
#include <cstddef>

#include "framework/core/DateRoutines.h"
#include "framework/core/Disks.h"
#include "framework/core/FileAttributes.h"
#include "framework/core/FileDates.h"
#include "framework/core/FileNames.h"
#include "framework/core/FileRoutines.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/sysutils/FileSearches.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

using namespace bindings;

// Most rows pass straight to the framework routine of the same name, but the three search routines
// go to the unit's own functions, because a script's record cannot hold the framework's search.
// ScriptFindFirst moves an open search into a table and gives the record its number, counting from
// 1, so 0 means no open search. ScriptFindNext looks that number up, takes over the record's
// ExcludeAttr, and refills the record only when the result is 0. ScriptFindClose drops the search
// and sets the number to 0, so closing twice does no harm.
TBindingTable FileRows() {
    using S = const std::string&;
    using TSearch = TScriptSearchRec;
    // The record's size and offsets are taken from TScriptSearchRec itself, so reordering its
    // members keeps these rows right, but a member's type has to be changed in both places: an
    // Integer row needs a 32-bit member, and the String row needs the text slot. With 8-byte
    // pointers Name lies at 16, ExcludeAttr at 24 and FindHandle at 28, in a record of 32 bytes.
    // Reserved, at 12, has no row, so scripts cannot name it, yet sizeof counts it. The record's
    // rows come before the search routines whose headings use its name.
    return {
        Record("TSearchRec", sizeof(TSearch)),
        RecordField("Time", "Integer", offsetof(TSearch, Time)),
        RecordField("Size", "Integer", offsetof(TSearch, Size)),
        RecordField("Attr", "Integer", offsetof(TSearch, Attr)),
        RecordField("Name", "String", offsetof(TSearch, Name)),
        RecordField("ExcludeAttr", "Integer", offsetof(TSearch, ExcludeAttr)),
        RecordField("FindHandle", "Integer", offsetof(TSearch, FindHandle)),
        Routine("function FileOpen(const FileName: string; Mode: LongWord): Integer;",
                MakeRoutineAdaptor<[](S name, std::uint32_t mode) { return FileOpen(name, mode); }>()),
        Routine("function FileCreate(const FileName: string): Integer;", MakeRoutineAdaptor<[](S name) { return FileCreate(name); }>()),
        WrapperRoutine("FileRead", &sysutils_wrappers::FileRead, 3),
        WrapperRoutine("FileWrite", &sysutils_wrappers::FileWrite, 3),
        Routine("function FileSeek(Handle, Offset, Origin: Integer): Integer; overload;",
                MakeRoutineAdaptor<[](std::int32_t handle, std::int32_t offset, std::int32_t origin) {
                    // The type of the offset picks the overload, in the script as in C++. This
                    // form carries a signed 32-bit offset, so it reaches at most 2,147,483,647.
                    // Origin follows the usual convention: 0 counts from the start of the file, 1
                    // from the current position and 2 from the end, so an offset of -10 with
                    // origin 2 means ten bytes before the end.
                    return FileSeek(handle, offset, origin);
                }>()),
        Routine("function FileSeek(Handle: Integer; const Offset: Int64; Origin: Integer): Int64; overload;",
                MakeRoutineAdaptor<[](std::int32_t handle, std::int64_t offset, std::int32_t origin) {
                    // The offset has to stay a 64-bit integer in the lambda as well as in the
                    // heading. An offset of 3,000,000,000 passes through whole here, while a
                    // 32-bit parameter could not hold it and would also select the other overload.
                    // The result is 64 bits wide for the same reason, since it is a position in
                    // the file.
                    return FileSeek(handle, offset, origin);
                }>()),
        Routine("procedure FileClose(Handle: Integer);", MakeRoutineAdaptor<[](std::int32_t handle) { FileClose(handle); }>()),
        Routine("function FileAge(const FileName: string): Integer;", MakeRoutineAdaptor<[](S name) { return FileAge(name); }>()),
        Routine("function FileExists(const FileName: string): Boolean;", MakeRoutineAdaptor<[](S name) { return FileExists(name); }>()),
        Routine("function FindFirst(const Path: string; Attr: Integer;  var F: TSearchRec): Integer;",
                MakeRoutineAdaptor<&ScriptFindFirst>()),
        Routine("function FindNext(var F: TSearchRec): Integer;", MakeRoutineAdaptor<&ScriptFindNext>()),
        Routine("procedure FindClose(var F: TSearchRec);", MakeRoutineAdaptor<&ScriptFindClose>()),
        Routine("function FileGetDate(Handle: Integer): Integer;",
                MakeRoutineAdaptor<[](std::int32_t handle) { return FileGetDate(handle); }>()),
        Routine("function FileSetDate(Handle: Integer; Age: Integer): Integer;",
                MakeRoutineAdaptor<[](std::int32_t handle, std::int32_t age) { return FileSetDate(handle, age); }>()),
        Routine("function FileGetAttr(const FileName: string): Integer;", MakeRoutineAdaptor<[](S name) { return FileGetAttr(name); }>()),
        Routine("function FileSetAttr(const FileName: string; Attr: Integer): Integer;",
                MakeRoutineAdaptor<[](S name, std::int32_t attr) { return FileSetAttr(name, attr); }>()),
        Routine("function DeleteFile(const FileName: string): Boolean;", MakeRoutineAdaptor<[](S name) { return DeleteFile(name); }>()),
        Routine("function RenameFile(const OldName, NewName: string): Boolean;",
                MakeRoutineAdaptor<[](S from, S to) { return RenameFile(from, to); }>()),
        Routine("function ChangeFileExt(const FileName, Extension: string): string;",
                MakeRoutineAdaptor<[](S name, S extension) { return ChangeFileExt(name, extension); }>()),
        Routine("function ExtractFilePath(const FileName: string): string;",
                MakeRoutineAdaptor<[](S name) { return ExtractFilePath(name); }>()),
        Routine("function ExtractFileDir(const FileName: string): string;", MakeRoutineAdaptor<[](S name) { return ExtractFileDir(name); }>()),
        Routine("function ExtractFileDrive(const FileName: string): string;",
                MakeRoutineAdaptor<[](S name) { return ExtractFileDrive(name); }>()),
        Routine("function ExtractFileName(const FileName: string): string;",
                MakeRoutineAdaptor<[](S name) { return ExtractFileName(name); }>()),
        Routine("function ExtractFileExt(const FileName: string): string;", MakeRoutineAdaptor<[](S name) { return ExtractFileExt(name); }>()),
        Routine("function ExpandFileName(const FileName: string): string;", MakeRoutineAdaptor<[](S name) { return ExpandFileName(name); }>()),
        Routine("function ExpandUNCFileName(const FileName: string): string;",
                MakeRoutineAdaptor<[](S name) { return ExpandUNCFileName(name); }>()),
        Routine("function ExtractRelativePath(const BaseName, DestName: string): string;",
                MakeRoutineAdaptor<[](S base, S dest) { return ExtractRelativePath(base, dest); }>()),
        Routine("function ExtractShortPathName(const FileName: string): string;",
                MakeRoutineAdaptor<[](S name) { return ExtractShortPathName(name); }>()),
        Routine("function FileSearch(const Name, DirList: string): string;",
                MakeRoutineAdaptor<[](S name, S dirs) { return FileSearch(name, dirs); }>()),
        Routine("function DiskFree(Drive: Byte): Int64;", MakeRoutineAdaptor<[](std::uint8_t drive) { return DiskFree(drive); }>()),
        Routine("function DiskSize(Drive: Byte): Int64;", MakeRoutineAdaptor<[](std::uint8_t drive) { return DiskSize(drive); }>()),
        Routine("function FileDateToDateTime(FileDate: Integer): TDateTime;",
                MakeRoutineAdaptor<[](std::int32_t date) { return FileDateToDateTime(date); }>()),
        Routine("function DateTimeToFileDate(DateTime: TDateTime): Integer;",
                MakeRoutineAdaptor<[](double moment) { return DateTimeToFileDate(moment); }>()),
        Routine("function GetCurrentDir: string;", MakeRoutineAdaptor<[] { return GetCurrentDir(); }>()),
        Routine("function SetCurrentDir(const Dir: string): Boolean;", MakeRoutineAdaptor<[](S dir) { return SetCurrentDir(dir); }>()),
        Routine("function CreateDir(const Dir: string): Boolean;", MakeRoutineAdaptor<[](S dir) { return CreateDir(dir); }>()),
        Routine("function RemoveDir(const Dir: string): Boolean;", MakeRoutineAdaptor<[](S dir) { return RemoveDir(dir); }>()),
    };
}

}  // namespace sysutils_rows
