#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Method.h"
#include "framework/core/TypeInfo.h"

class TStream;

// The method types of the script component's events stored in its engine; the first argument
// is always the component.
using TVovCompilerProgressEvent = TEvent<TObject*, std::int32_t>;
using ROvaVuzozudePrintEvent = TEvent<TObject*, const std::string&>;
using ROvaVuzozudeDefineEvent = ROvaVuzozudePrintEvent;
using ROvaVuzozudeVarEvent = TEvent<TObject*, std::int32_t>;
using ROvaVuzozudeStreamEvent = TEvent<TObject*, TStream&, const std::string&>;
using TVovUsedModuleEvent = TEvent<TObject*, const std::string&, const std::string&, std::string&>;
using TVovLoadSourceCodeEvent = TVovUsedModuleEvent;
using ROvaVuzozudeChangeStateEvent = TEvent<TObject*, std::int32_t, std::int32_t>;
using TVovCodeEvent = TEvent<TObject*, std::int32_t, bool&>;

namespace TypeInfos {
extern const TTypeInfo CompilerProgressEvent, PrintEvent, DefineEvent, VarEvent, StreamEvent, UsedModuleEvent,
    LoadSourceCodeEvent, ChangeStateEvent, CodeEvent;
}  // namespace TypeInfos

// The handlers the component keeps for the engine's events (what a stored description binds).
struct TVOVScripterEvents {
    TVovCompilerProgressEvent OnCompilerProgress;
    ROvaVuzozudePrintEvent OnPrint;
    ROvaVuzozudeDefineEvent OnDefine;
    ROvaVuzozudeVarEvent OnUndeclaredIdentifier;
    ROvaVuzozudeVarEvent OnChangedVariable;
    ROvaVuzozudeStreamEvent OnReadExtraData;
    ROvaVuzozudeStreamEvent OnWriteExtraData;
    TVovUsedModuleEvent OnUsedModule;
    TVovLoadSourceCodeEvent OnLoadSourceCode;
    ROvaVuzozudeChangeStateEvent OnChangeState;
    TVovCodeEvent OnRunning;
    TNotifyEvent OnRunningUpdate;
    TNotifyEvent OnRunningSync;
};
