/*
 * Builds the runtime type descriptions of the script component's events. Each one joins a C++
 * event type from the header with its published name and a table of parameter flags, names and
 * type names. The tables follow the argument order of the event types, so a changed signature must
 * be changed in both places.
 */
#include "script/scripter/ScripterEvents.h"

namespace TypeInfos {
namespace {
constexpr TParamInfo CompilerProgressParams[] = {{0, "Sender", "ROvaVuzozude"}, {0, "ModuleNumber", "Integer"}};
// Serves the print and define events alike, since both pass the sender and one constant string.
constexpr TParamInfo PrintParams[] = {{0, "Sender", "ROvaVuzozude"}, {pfConst, "S", "String"}};
constexpr TParamInfo VarParams[] = {{0, "Sender", "ROvaVuzozude"}, {0, "ID", "Integer"}};
constexpr TParamInfo StreamParams[] = {
    {0, "Sender", "ROvaVuzozude"}, {0, "Stream", "TStream"}, {pfConst, "ModuleName", "String"}};
// SourceCode is marked pfVar to match the std::string& of the event type, through which a handler
// can hand back text. The load-source event uses the same table.
constexpr TParamInfo UsedModuleParams[] = {{0, "Sender", "ROvaVuzozude"},
                                           {pfConst, "UsedModuleName", "String"},
                                           {pfConst, "FileName", "String"},
                                           {pfVar, "SourceCode", "String"}};
constexpr TParamInfo ChangeStateParams[] = {
    {0, "Sender", "ROvaVuzozude"}, {0, "OldState", "Integer"}, {0, "NewState", "Integer"}};
// Handled is pfVar because the handler answers through a bool&.
constexpr TParamInfo CodeParams[] = {{0, "Sender", "ROvaVuzozude"}, {0, "N", "Integer"}, {pfVar, "Handled", "Boolean"}};
}  // namespace

const TTypeInfo CompilerProgressEvent =
    MethodTypeInfo<TVovCompilerProgressEvent>("TVovCompilerProgressEvent", CompilerProgressParams);
const TTypeInfo PrintEvent = MethodTypeInfo<ROvaVuzozudePrintEvent>("ROvaVuzozudePrintEvent", PrintParams);
// The C++ type is only an alias of the print event's, so the name string is what tells the two
// descriptions apart.
const TTypeInfo DefineEvent = MethodTypeInfo<ROvaVuzozudeDefineEvent>("ROvaVuzozudeDefineEvent", PrintParams);
const TTypeInfo VarEvent = MethodTypeInfo<ROvaVuzozudeVarEvent>("ROvaVuzozudeVarEvent", VarParams);
const TTypeInfo StreamEvent = MethodTypeInfo<ROvaVuzozudeStreamEvent>("ROvaVuzozudeStreamEvent", StreamParams);
const TTypeInfo UsedModuleEvent = MethodTypeInfo<TVovUsedModuleEvent>("TVovUsedModuleEvent", UsedModuleParams);
const TTypeInfo LoadSourceCodeEvent =
    MethodTypeInfo<TVovLoadSourceCodeEvent>("TVovLoadSourceCodeEvent", UsedModuleParams);
const TTypeInfo ChangeStateEvent =
    MethodTypeInfo<ROvaVuzozudeChangeStateEvent>("ROvaVuzozudeChangeStateEvent", ChangeStateParams);
const TTypeInfo CodeEvent = MethodTypeInfo<TVovCodeEvent>("TVovCodeEvent", CodeParams);
}  // namespace TypeInfos
