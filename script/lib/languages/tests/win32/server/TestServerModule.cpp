/*
 * Runs an in-process COM server whose one class makes the objects of NewTestServerObject. COM asks
 * DllGetClassObject for the class factory, and the factory's CreateInstance makes the object;
 * LiveObjects, which changes as those objects come and go, decides whether the DLL may be
 * unloaded. Registration writes ProgID and class keys that lead COM back to this DLL's path, so it
 * depends on DllMain having stored the module handle.
 */
#include <objbase.h>

#include <string>

#include "TestServer.h"

namespace {

// Set at process attach. RegisterUnder needs it because GetModuleFileNameW with a null handle
// gives the path of the host program, not of this DLL.
HMODULE ThisModule = nullptr;

class TClassFactory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *object = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is a static object: counting its references would serve nothing.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // The new object arrives with one reference. QueryInterface adds the caller's and Release
    // drops the first, so the count goes 1, 2, 1. For an unsupported iid it goes 1, 0: the object
    // is destroyed and *object stays null.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        IDispatch* made = NewTestServerObject();
        const HRESULT result = made->QueryInterface(iid, object);
        made->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

TClassFactory Factory;

std::wstring ClassKeyName() {
    wchar_t text[64];
    StringFromGUID2(CLSID_TestServer, text, 64);
    return std::wstring(L"CLSID\\") + text;
}

bool SetText(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY opened;
    if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return false;
    // The size is in bytes and includes the terminating null: "Apartment" takes (9 + 1) * 2 = 20.
    // A null name sets the key's default value.
    const LSTATUS set = RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
    return set == ERROR_SUCCESS;
}

// Writes the ProgID and class keys under `classes` (a Software\Classes key).
bool RegisterUnder(HKEY root, const std::wstring& classes) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(ThisModule, path, MAX_PATH);
    wchar_t id[64];
    StringFromGUID2(CLSID_TestServer, id, 64);
    const std::wstring progId = classes + kTestServerProgId;
    const std::wstring cls = classes + ClassKeyName();
    // The chain stops at the first write that fails; keys written before it stay.
    return SetText(root, progId, nullptr, L"Tessarine test automation server") &&
           SetText(root, progId + L"\\CLSID", nullptr, id) && SetText(root, cls, nullptr, kTestServerProgId) &&
           SetText(root, cls + L"\\ProgID", nullptr, kTestServerProgId) &&
           SetText(root, cls + L"\\InprocServer32", nullptr, path) &&
           SetText(root, cls + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
}

void UnregisterUnder(HKEY root, const std::wstring& classes) {
    RegDeleteTreeW(root, (classes + kTestServerProgId).c_str());
    RegDeleteTreeW(root, (classes + ClassKeyName()).c_str());
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) ThisModule = instance;
    return TRUE;
}

extern "C" HRESULT __stdcall DllGetClassObject(REFCLSID cls, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(cls, CLSID_TestServer)) return CLASS_E_CLASSNOTAVAILABLE;
    return Factory.QueryInterface(iid, object);
}

// Children count as live objects too, so one that a client keeps after releasing its parent still
// holds the DLL in memory.
extern "C" HRESULT __stdcall DllCanUnloadNow() { return LiveObjects == 0 ? S_OK : S_FALSE; }

// Registers the server for the current user. Wine's COM reads only the machine's classes, so
// where the per-user keys are not seen the same keys go to the machine's classes too.
extern "C" HRESULT __stdcall DllRegisterServer() {
    if (!RegisterUnder(HKEY_CURRENT_USER, L"Software\\Classes\\")) return E_FAIL;
    CLSID found;
    // Asks COM itself whether the ProgID now resolves; the class id it finds is not used.
    if (SUCCEEDED(CLSIDFromProgID(kTestServerProgId, &found))) return S_OK;
    return RegisterUnder(HKEY_LOCAL_MACHINE, L"Software\\Classes\\") ? S_OK : E_FAIL;
}

extern "C" HRESULT __stdcall DllUnregisterServer() {
    UnregisterUnder(HKEY_CURRENT_USER, L"Software\\Classes\\");
    UnregisterUnder(HKEY_LOCAL_MACHINE, L"Software\\Classes\\");
    return S_OK;
}
