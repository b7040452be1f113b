#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/FileAttributes.h"

struct TFileSearch;

// One file found by FindFirst or FindNext, and the search that goes on from it.
struct TSearchRec {
    int Time = 0;  // the file date of its last change (FileDates.h)
    std::int64_t Size = 0;
    int Attr = 0;
    std::string Name;  // without its folder
    // Hidden, system, volume and directory entries the search passes over: those the caller's
    // attributes did not ask for.
    int ExcludeAttr = 0;
    std::shared_ptr<TFileSearch> FindHandle;  // empty when no search is open
};

// Each answers 0 with the next entry in `f`, or the system's error code once there is none (the
// search then stays open until FindClose). Normal, read-only and archive files are always found.
int FindFirst(const std::string& path, int attr, TSearchRec& f);
int FindNext(TSearchRec& f);
void FindClose(TSearchRec& f);
