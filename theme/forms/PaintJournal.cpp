#include "theme/forms/PaintJournal.h"

namespace {
TPaintRecorder* current = nullptr;
int depth = 0;  // painters are called on the GUI thread only
}  // namespace

TPaintRecorder* SetPaintRecorder(TPaintRecorder* recorder) {
    TPaintRecorder* previous = current;
    current = recorder;
    return previous;
}

TPaintScope::TPaintScope(const TPaintRecord& record) {
    if (depth++ == 0 && current) current->Painted(record);
}

TPaintScope::~TPaintScope() { --depth; }
