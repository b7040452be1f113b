/*
 * Lets scripts create or find OLE Automation servers and call their members by name. CreateServer
 * and ActiveServer turn a ProgID into a dispatch Variant, and DispatchByName takes such a Variant,
 * looks up the member's id, converts the arguments, calls Invoke and converts the result back.
 * Small owning classes free the COM resources on each way out, exceptions included. COM must be
 * initialised on the thread first, which InitAutomationThread does. Failures surface as EOleError,
 * EOleSysError or EOleException.
 */
#include <objbase.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "framework/core/Format.h"
#include "framework/core/OleErrors.h"
#include "framework/platform/CodePage.h"
#include "script/lib/languages/AutomationCalls.h"
#include "script/lib/languages/AutomationTexts.h"
#include "script/lib/languages/win32/OleResult.h"
#include "script/lib/languages/win32/OleVariants.h"

namespace automation {
namespace {

std::wstring Wide(const std::string& text) {
    const std::u16string wide = platform::AnsiToWide(text);
    return std::wstring(wide.begin(), wide.end());
}

// The length comes from the BSTR, so embedded nulls are kept. A null BSTR has length 0 and gives
// an empty string.
std::string Ansi(BSTR text) {
    return platform::WideToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(text ? text : L""),
                                                    SysStringLen(text)));
}

// Raises EOleSysError when the ProgID is not registered.
CLSID ClassOfProgId(const std::string& progId) {
    CLSID cls;
    OleCheck(CLSIDFromProgID(Wide(progId).c_str(), &cls));
    return cls;
}

// A value that owns one reference to an interface.
template <class I>
class TInterfaceRef {
public:
    TInterfaceRef() = default;
    TInterfaceRef(const TInterfaceRef&) = delete;
    TInterfaceRef& operator=(const TInterfaceRef&) = delete;
    ~TInterfaceRef() {
        if (FIntf) FIntf->Release();
    }
    // For calls that hand back an interface they have already referenced. Use it only while the
    // holder is empty: a pointer already in it would be overwritten without a Release.
    I** Out() { return &FIntf; }
    I* Get() const { return FIntf; }

private:
    I* FIntf = nullptr;
};

Variant DispatchValue(IDispatch* dispatch) {
    return Variant::Interface(varDispatch, reinterpret_cast<IInterface*>(dispatch));
}

// The target's dispatch interface: a dispatch value itself, or one held by reference.
IDispatch* DispatchOf(const Variant& target) {
    // The pointer returned is borrowed: no reference is added, so the target must stay alive for
    // as long as it is used.
    IInterface* intf = nullptr;
    if (target.VType == varDispatch)
        intf = target.VDispatch;
    else if (target.VType == (varDispatch | varByRef) && target.VPointer)
        intf = *static_cast<IInterface* const*>(target.VPointer);
    if (!intf) throw EOleError(kNotAnAutomationObject);
    return reinterpret_cast<IDispatch*>(intf);
}

// GetIDsOfNames takes non-const strings, hence the local copy of the name. An unknown name gets
// its own message with the name in it; other failures are raised with the system's text.
DISPID MemberId(IDispatch* dispatch, const std::string& name) {
    std::wstring wide = Wide(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT found = dispatch->GetIDsOfNames(IID_NULL, names, 1, GetThreadLocale(), &id);
    if (found == DISP_E_UNKNOWNNAME) throw EOleError(Format(kUnsupportedMember, {name}));
    OleCheck(found);
    return id;
}

// The argument vector of one call: the arguments in reverse order, as OLE Automation wants them;
// everything the conversion made (BSTRs, arrays, interface references) is freed with it.
class TDispatchArguments {
public:
    explicit TDispatchArguments(std::span<const Variant> args) : FItems(args.size()) {
        for (VARIANT& item : FItems) VariantInit(&item);
        // Of three arguments, args[0] goes to FItems[2] and args[2] to FItems[0].
        for (std::size_t i = 0; i < args.size(); ++i) ToOleVariant(args[i], FItems[args.size() - 1 - i]);
    }
    TDispatchArguments(const TDispatchArguments&) = delete;
    TDispatchArguments& operator=(const TDispatchArguments&) = delete;
    ~TDispatchArguments() {
        for (VARIANT& item : FItems) VariantClear(&item);
    }
    VARIANT* Data() { return FItems.empty() ? nullptr : FItems.data(); }
    UINT Count() const { return static_cast<UINT>(FItems.size()); }
    // The value of a property write: the last argument, first in the vector.
    bool ValueIsDispatch() const { return !FItems.empty() && FItems.front().vt == VT_DISPATCH; }

private:
    std::vector<VARIANT> FItems;
};

// The exception information a server filled, freed whatever happens to it.
class TExceptionInfo {
public:
    TExceptionInfo() = default;
    TExceptionInfo(const TExceptionInfo&) = delete;
    TExceptionInfo& operator=(const TExceptionInfo&) = delete;
    ~TExceptionInfo() {
        SysFreeString(Info.bstrSource);
        SysFreeString(Info.bstrDescription);
        SysFreeString(Info.bstrHelpFile);
    }
    [[noreturn]] void Raise(HRESULT failure) {
        // A server may put off filling the structure until it is needed, so this has to run before
        // any field is read.
        if (Info.pfnDeferredFillIn) Info.pfnDeferredFillIn(&Info);
        // The server's own code wins over the general one: with scode 0x80040201 that is the code
        // raised, not DISP_E_EXCEPTION.
        const HRESULT code = Info.scode ? Info.scode : failure;
        std::string description = Ansi(Info.bstrDescription);
        // Going through uint32 keeps the 64-bit number positive, so the text has the code's own
        // eight digits, as in "OLE error 80040201".
        if (description.empty()) description = Format("OLE error %.8X", {static_cast<std::int64_t>(static_cast<std::uint32_t>(code))});
        throw EOleException(description, static_cast<std::int32_t>(code), Ansi(Info.bstrSource),
                            Ansi(Info.bstrHelpFile), static_cast<std::int32_t>(Info.dwHelpContext));
    }
    EXCEPINFO Info{};
};

// The result VARIANT of a call, cleared after it has been read.
class TCallResult {
public:
    TCallResult() { VariantInit(&Value); }
    TCallResult(const TCallResult&) = delete;
    TCallResult& operator=(const TCallResult&) = delete;
    ~TCallResult() { VariantClear(&Value); }
    VARIANT Value;
};

}  // namespace

void InitAutomationThread() {
    // S_FALSE and RPC_E_CHANGED_MODE (an earlier OleInitialize or another model) leave the thread
    // as usable as before.
    CoInitialize(nullptr);
}

Variant CreateServer(const std::string& progId) {
    const CLSID cls = ClassOfProgId(progId);
    TInterfaceRef<IDispatch> dispatch;
    OleCheck(CoCreateInstance(cls, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(dispatch.Out())));
    // The local reference is released on return, after the Variant has been built, so the Variant
    // must hold one of its own.
    return DispatchValue(dispatch.Get());
}

Variant ActiveServer(const std::string& progId) {
    const CLSID cls = ClassOfProgId(progId);
    TInterfaceRef<IUnknown> unknown;
    // Only finds a server that is already running and registered as active; otherwise it raises.
    // The call yields IUnknown, so the dispatch interface has to be asked for separately.
    OleCheck(GetActiveObject(cls, nullptr, unknown.Out()));
    TInterfaceRef<IDispatch> dispatch;
    OleCheck(unknown.Get()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch.Out())));
    return DispatchValue(dispatch.Get());
}

Variant DispatchByName(TDispatchCall call, const Variant& target, const std::string& name, std::span<const Variant> args) {
    IDispatch* dispatch = DispatchOf(target);
    const std::string lookedUp = MemberNameForLookup(name);
    const DISPID id = MemberId(dispatch, lookedUp);
    TDispatchArguments arguments(args);
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{arguments.Data(), nullptr, arguments.Count(), 0};
    WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
    if (call == TDispatchCall::PutProperty) {
        // A property write must name its value argument DISPID_PROPERTYPUT. `params` keeps a
        // pointer to putId, which therefore has to live until Invoke returns.
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
        // An object value is assigned by reference, any other by value.
        flags = arguments.ValueIsDispatch() ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    }
    TCallResult result;
    TExceptionInfo exception;
    const HRESULT done = dispatch->Invoke(id, IID_NULL, 0, flags, &params, &result.Value, &exception.Info, nullptr);
    // Must come before OleCheck, which would raise only the general code and lose the server's
    // description, source and help details.
    if (done == DISP_E_EXCEPTION) exception.Raise(done);
    OleCheck(done);
    // The Variant is built before the locals are destroyed, so the result and the arguments are
    // still intact while it is read.
    return FromOleVariant(result.Value);
}

}  // namespace automation
