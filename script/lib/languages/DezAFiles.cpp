/*
 * Hands the folder and file routines to the platform layer, where zero means success: the folder
 * changes turn any other code into an exception, while Rename and Remove turn it into false.
 */
#include "script/lib/languages/DezAFiles.h"

#include "framework/core/InOutError.h"
#include "framework/platform/FileInfo.h"
#include "framework/platform/FileOperations.h"

namespace dezalib {
namespace {

// The platform's code goes into the exception unchanged.
void Check(int errorCode) {
    if (errorCode != 0) throw EInOutError(errorCode);
}

}  // namespace

std::string GetDir() { return platform::CurrentFolder(); }

void RmDir(const std::string& s) { Check(platform::RemoveFolder(s)); }
void ChDir(const std::string& s) { Check(platform::ChangeCurrentFolder(s)); }
void MkDir(const std::string& s) { Check(platform::MakeFolder(s)); }

bool Rename(const std::string& s1, const std::string& s2) { return platform::MoveWithoutReplacing(s1, s2) == 0; }
bool Remove(const std::string& s) { return platform::RemoveFile(s) == 0; }
bool FExists(const std::string& s1) { return platform::FileExists(s1); }

}  // namespace dezalib
