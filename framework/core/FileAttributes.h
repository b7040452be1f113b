#pragma once
#include <string>

// The attribute bits of files as FileGetAttr, FileSetAttr and FindFirst know them.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

// The file's attributes; -1 when it cannot be examined.
int FileGetAttr(const std::string& fileName);
// 0 or the system's error code.
int FileSetAttr(const std::string& fileName, int attr);
