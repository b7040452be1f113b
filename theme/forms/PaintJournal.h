#pragma once
#include "framework/ui/WinApi.h"

#include "framework/ui/ControlTypes.h"

class TBitmap;

// What one painter call drew: the routine, the picture and its frame, and where. Tests install a
// recorder to see which frame a skinner chose without reading pixels; the recorder only observes.
struct TPaintRecord {
    const char* Routine = "";
    const TBitmap* Picture = nullptr;
    int Index = 0;
    int Count = 0;
    TRect Dest;
    bool Transparent = false;
};

class TPaintRecorder {
public:
    virtual ~TPaintRecorder() = default;
    virtual void Painted(const TPaintRecord& record) = 0;
};

// The recorder every painter reports to (none at start); answers the one it replaces.
TPaintRecorder* SetPaintRecorder(TPaintRecorder* recorder);

// Reports a painter call for its lifetime's outermost painter only, so a painter drawing through
// another is one entry.
class TPaintScope {
public:
    explicit TPaintScope(const TPaintRecord& record);
    ~TPaintScope();
    TPaintScope(const TPaintScope&) = delete;
    TPaintScope& operator=(const TPaintScope&) = delete;
};
