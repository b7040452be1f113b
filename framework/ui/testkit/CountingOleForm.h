#pragma once
// An embedding host for tests: it counts the references forms hold on it and what it hears of them.
#include "framework/ui/Form.h"

namespace testkit {

class CountingOleForm : public IOleForm {
public:
    ULONG References = 1;
    int Resizes = 0;
    int Destroys = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }
    ULONG STDMETHODCALLTYPE Release() override { return --References; }
    void STDMETHODCALLTYPE OnDestroy() override { ++Destroys; }
    void STDMETHODCALLTYPE OnResize() override { ++Resizes; }
};

}  // namespace testkit
