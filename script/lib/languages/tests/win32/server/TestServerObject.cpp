/*
 * Implements the automation object that the tests call by name: stored properties, and methods
 * that return, change or fail in fixed ways. A call takes two steps, GetIDsOfNames turning a name
 * into a TMember id and Invoke acting on that id, and both write to the log. Two global counters
 * follow lifetime: LiveObjects counts the objects that exist, OutstandingReferences the references
 * taken with AddRef and not yet released.
 */
#include <cwchar>
#include <string>

#include "TestServer.h"

// Clients read this through the References member. The reference they make that call with is
// included, so a single object with a single holder gives 1.
LONG OutstandingReferences = 0;
LONG LiveObjects = 0;

namespace {

// The order matters: ids mIntValue (1) to mText (9) are the stored properties, and both the range
// checks and the FValues index rely on that run being unbroken. A new stored property has to go
// inside it.
enum TMember : DISPID {
    mIntValue = 1, mShortValue, mByteValue, mDoubleValue, mSingleValue, mCurrencyValue, mDateValue, mBoolValue,
    mText, mEcho, mChangeText, mChild, mNothing, mFail, mFailPlain, mObject, mReferences, mValues, mGrid, mLongName,
};

struct TMemberName {
    const wchar_t* Name;
    DISPID Id;
};

const TMemberName MemberNames[] = {
    {L"IntValue", mIntValue}, {L"ShortValue", mShortValue}, {L"ByteValue", mByteValue},
    {L"DoubleValue", mDoubleValue}, {L"SingleValue", mSingleValue}, {L"CurrencyValue", mCurrencyValue},
    {L"DateValue", mDateValue}, {L"BoolValue", mBoolValue}, {L"Text", mText}, {L"Echo", mEcho},
    {L"ChangeText", mChangeText}, {L"Child", mChild}, {L"Nothing", mNothing}, {L"Fail", mFail},
    {L"FailPlain", mFailPlain}, {L"Object", mObject}, {L"References", mReferences}, {L"Values", mValues},
    {L"Grid", mGrid},
};

// The one member whose name is 255 characters long: "L" followed by 254 "n".
const std::wstring LongName = L"L" + std::wstring(254, L'n');

BSTR Bstr(const wchar_t* text) { return SysAllocString(text); }

class TServerObject : public IDispatch {
public:
    // The reference count starts at 0, so whoever makes an object must take the first reference
    // with AddRef or Hold. VariantInit has to come before Set, which writes only the type and
    // leaves the value to the caller.
    TServerObject() {
        InterlockedIncrement(&LiveObjects);
        for (VARIANT& v : FValues) VariantInit(&v);
        Set(mIntValue, VT_I4).lVal = 42;
        Set(mShortValue, VT_I2).iVal = -7;
        Set(mByteValue, VT_UI1).bVal = 200;
        Set(mDoubleValue, VT_R8).dblVal = 2.5;
        Set(mSingleValue, VT_R4).fltVal = 1.5f;
        // Currency is an integer scaled by 10,000, so this is 12.3456.
        Set(mCurrencyValue, VT_CY).cyVal.int64 = 123456;
        // Whole days plus a fraction of a day: .25 is 06:00.
        Set(mDateValue, VT_DATE).date = 45000.25;
        Set(mBoolValue, VT_BOOL).boolVal = VARIANT_TRUE;
        Set(mText, VT_BSTR).bstrVal = Bstr(L"\u65e5\u672c text");
    }
    virtual ~TServerObject() {
        for (VARIANT& v : FValues) VariantClear(&v);
        VariantClear(&FObject);
        // Gives up only the parent's hold. A child that a client still references lives on until
        // that client releases it.
        if (FChild) FChild->Unhold();
        InterlockedDecrement(&LiveObjects);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
            *object = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        InterlockedIncrement(&OutstandingReferences);
        return static_cast<ULONG>(InterlockedIncrement(&FRefCount));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        InterlockedDecrement(&OutstandingReferences);
        return Unhold();
    }
    // The reference a parent holds on its child: not a client's, so not counted as outstanding.
    void Hold() { InterlockedIncrement(&FRefCount); }
    // The count is kept in a local because the object's fields are gone after the delete.
    ULONG Unhold() {
        const LONG left = InterlockedDecrement(&FRefCount);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        *info = nullptr;
        return E_NOTIMPL;
    }
    // An unknown name does not end the loop: each name gets its log line and its id or
    // DISPID_UNKNOWN, and one unknown name is enough to make the whole call return
    // DISP_E_UNKNOWNNAME.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        HRESULT result = S_OK;
        for (UINT i = 0; i < count; ++i) {
            LogLine("lookup " + AnsiOf(names[i], static_cast<UINT>(std::wcslen(names[i]))) + " " +
                    std::to_string(locale));
            ids[i] = Find(names[i]);
            if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO* exception, UINT*) override {
        Log(id, flags, *params);
        // Overwrites without clearing, so the caller must pass a VARIANT that owns nothing.
        // Members that set no result leave it VT_EMPTY.
        if (result) VariantInit(result);
        const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
        // Writes branch off before the switch, so a write to a method such as Echo ends in Put as
        // DISP_E_MEMBERNOTFOUND and never runs the method.
        if (put) return Put(id, *params);
        switch (id) {
        case mEcho: return Echo(*params, result);
        case mChangeText: return ChangeText(*params);
        case mChild: return ReturnDispatch(Child(), result);
        case mNothing: return ReturnDispatch(nullptr, result);
        case mFail: return Fail(exception);
        case mFailPlain: return E_ACCESSDENIED;
        case mReferences: return Return(result, VT_I4, [](VARIANT& v) { v.lVal = OutstandingReferences; });
        case mValues: return Values(result);
        case mGrid: return Grid(result);
        case mLongName: return ReturnText(L"long name", result);
        default:
            // VariantCopy gives the caller its own string or reference, so clearing the result
            // does not touch the stored value.
            if (id >= mIntValue && id <= mText) return result ? VariantCopy(result, &Stored(id)) : S_OK;
            if (id == mObject) return result ? VariantCopy(result, &FObject) : S_OK;
            return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    // Case is ignored, so "intvalue" finds IntValue. The long name is not in the table and is
    // compared last.
    static DISPID Find(const wchar_t* name) {
        for (const TMemberName& m : MemberNames)
            if (_wcsicmp(name, m.Name) == 0) return m.Id;
        if (_wcsicmp(name, LongName.c_str()) == 0) return mLongName;
        return DISPID_UNKNOWN;
    }

    // IntValue (1) is at index 0 and Text (9) at index 8. Nothing is checked here: callers must
    // have tested the range.
    VARIANT& Stored(DISPID id) { return FValues[id - mIntValue]; }
    VARIANT& Set(DISPID id, VARTYPE type) {
        Stored(id).vt = type;
        return Stored(id);
    }

    // A write of IntValue with DISPATCH_PROPERTYPUT (4) gives "invoke 1 4 named=-3" and then the
    // value's description; -3 is DISPID_PROPERTYPUT. Arguments appear in vector order, the last
    // one first.
    static void Log(DISPID id, WORD flags, const DISPPARAMS& params) {
        std::string line = "invoke " + std::to_string(id) + " " + std::to_string(flags) + " named=";
        for (UINT i = 0; i < params.cNamedArgs; ++i) line += (i ? "," : "") + std::to_string(params.rgdispidNamedArgs[i]);
        for (UINT i = 0; i < params.cArgs; ++i) line += " " + DescribeVariant(params.rgvarg[i]);
        LogLine(line);
    }

    // A write must carry exactly one named argument, DISPID_PROPERTYPUT, with the value at the
    // front of the vector. VariantCopy frees the old value before it stores a copy of the new one.
    // Writes by value and by reference are handled alike.
    HRESULT Put(DISPID id, const DISPPARAMS& params) {
        if (params.cNamedArgs != 1 || params.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT || params.cArgs < 1)
            return DISP_E_PARAMNOTOPTIONAL;
        if (id >= mIntValue && id <= mText) return VariantCopy(&Stored(id), &params.rgvarg[0]);
        if (id == mObject) return VariantCopy(&FObject, &params.rgvarg[0]);
        return DISP_E_MEMBERNOTFOUND;
    }

    // A null result means that the caller wants no value. `fill` is then skipped, so no string is
    // allocated and no reference added that nobody would free.
    template <class Fill>
    static HRESULT Return(VARIANT* result, VARTYPE type, Fill fill) {
        if (!result) return S_OK;
        result->vt = type;
        fill(*result);
        return S_OK;
    }

    static HRESULT ReturnText(const wchar_t* text, VARIANT* result) {
        return Return(result, VT_BSTR, [&](VARIANT& v) { v.bstrVal = Bstr(text); });
    }

    // The reference added here belongs to the client and counts as outstanding. A null dispatch
    // still gives a VT_DISPATCH result, with a null pointer in it.
    static HRESULT ReturnDispatch(IDispatch* dispatch, VARIANT* result) {
        return Return(result, VT_DISPATCH, [&](VARIANT& v) {
            v.pdispVal = dispatch;
            if (dispatch) dispatch->AddRef();
        });
    }

    // The arguments as received, in vector order, as one text.
    static HRESULT Echo(const DISPPARAMS& params, VARIANT* result) {
        std::string text;
        for (UINT i = 0; i < params.cArgs; ++i) text += (i ? " " : "") + DescribeVariant(params.rgvarg[i]);
        // The first call only measures and the second converts. The described text is read as code
        // page 932 (Japanese). Without arguments the size is 0 and the result is an empty string.
        const int size = MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(size), L'\0');
        MultiByteToWideChar(932, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
        return ReturnText(wide.c_str(), result);
    }

    // Writes over a text argument in place (and replaces one passed by reference).
    static HRESULT ChangeText(const DISPPARAMS& params) {
        for (UINT i = 0; i < params.cArgs; ++i) {
            VARIANT& arg = params.rgvarg[i];
            // The characters change in the caller's own memory and the length stays: "abc" becomes
            // "XXX".
            if (arg.vt == VT_BSTR && arg.bstrVal)
                for (UINT c = 0; c < SysStringLen(arg.bstrVal); ++c) arg.bstrVal[c] = L'X';
            // SysReAllocString frees the old string and stores the new one through the caller's
            // pointer.
            if (arg.vt == (VT_BSTR | VT_BYREF) && arg.pbstrVal) SysReAllocString(arg.pbstrVal, L"changed");
        }
        return S_OK;
    }

    // Made at the first call and then reused, so a client gets the same child each time. Without
    // the Hold, the client's last Release would delete the child while FChild still pointed to it.
    IDispatch* Child() {
        if (!FChild) {
            FChild = new TServerObject;
            FChild->Hold();
        }
        return FChild;
    }

    // The three strings pass to the caller, who has to free them. Without an EXCEPINFO only the
    // result code is returned, and nothing is allocated.
    static HRESULT Fail(EXCEPINFO* exception) {
        if (!exception) return DISP_E_EXCEPTION;
        *exception = EXCEPINFO{};
        exception->bstrSource = Bstr(kTestServerProgId);
        exception->bstrDescription = Bstr(L"\u30b5\u30fc\u30d0\u30fc\u306e\u5931\u6557");
        exception->bstrHelpFile = Bstr(L"server.hlp");
        exception->dwHelpContext = 77;
        exception->scode = static_cast<SCODE>(0x80040201);
        return DISP_E_EXCEPTION;
    }

    // [7, "eight", 9.5] with bounds 1 to 3.
    static HRESULT Values(VARIANT* result) {
        if (!result) return S_OK;
        // The count comes first and the lower bound second: 3 elements from index 1.
        SAFEARRAYBOUND bound{3, 1};
        SAFEARRAY* array = SafeArrayCreate(VT_VARIANT, 1, &bound);
        VARIANT items[3];
        items[0].vt = VT_I4;
        items[0].lVal = 7;
        items[1].vt = VT_BSTR;
        items[1].bstrVal = Bstr(L"eight");
        items[2].vt = VT_R8;
        items[2].dblVal = 9.5;
        for (LONG i = 0; i < 3; ++i) {
            LONG index = i + 1;
            // The array stores its own copy of the element, so the local one, with its string, has
            // to be cleared afterwards.
            SafeArrayPutElement(array, &index, &items[i]);
            VariantClear(&items[i]);
        }
        result->vt = VT_ARRAY | VT_VARIANT;
        result->parray = array;
        return S_OK;
    }

    // A 2 by 3 array of VT_I4, first bounds 0..1, second 1..3, each element 10 * i + j.
    static HRESULT Grid(VARIANT* result) {
        if (!result) return S_OK;
        SAFEARRAYBOUND bounds[2] = {{2, 0}, {3, 1}};
        SAFEARRAY* array = SafeArrayCreate(VT_I4, 2, bounds);
        for (LONG i = 0; i <= 1; ++i)
            for (LONG j = 1; j <= 3; ++j) {
                // The elements are 1, 2, 3 for i = 0 and 11, 12, 13 for i = 1. In a typed array
                // the element is passed as a pointer to the plain LONG, not to a VARIANT.
                LONG index[2] = {i, j};
                LONG value = 10 * i + j;
                SafeArrayPutElement(array, index, &value);
            }
        result->vt = VT_ARRAY | VT_I4;
        result->parray = array;
        return S_OK;
    }

    LONG FRefCount = 0;
    // One slot for each stored property: 9 - 1 + 1 = 9.
    VARIANT FValues[mText - mIntValue + 1];
    VARIANT FObject{};
    TServerObject* FChild = nullptr;
};

}  // namespace

// The caller owns the one reference the object comes with and must release it.
IDispatch* NewTestServerObject() {
    auto* made = new TServerObject;
    made->AddRef();
    return made;
}
