/*
 * Passes attribute queries and changes to the platform layer and returns its answers unchanged.
 */
#include "framework/core/FileAttributes.h"

#include "framework/platform/FileDetails.h"

int FileGetAttr(const std::string& fileName) { return platform::FileAttributes(fileName); }

int FileSetAttr(const std::string& fileName, int attr) { return platform::ChangeFileAttributes(fileName, attr); }
