#pragma once
#include "framework/ui/WinApi.h"

#include <ole2.h>

#include "framework/ui/TabControl.h"
#include "framework/ui/Timer.h"

using TOLEDragDropEvent = TEvent<TObject*, IDataObject*, int, int, TShiftState>;
using TOLEDragOverEvent = TEvent<TObject*, IDataObject*, int, int, TShiftState, bool&>;

// The tab index the last DragOver of any page control saw; -1 when none.
extern int LastDragTab;

// A page control that is also an OLE drop target: while something is dragged over one of its
// tabs it brings that tab's page to the front after WaitTime. It can show the hint of the sheet
// under the pointer, sets the flat-separator style of its tabs, and can allow selecting many
// tabs. The drop target's reference count is the component's own and never frees it.
class TCutePageControl : public TPageControl, public IDropTarget {
    TESS_CLASS(TCutePageControl)
public:
    explicit TCutePageControl(TComponent* owner);
    ~TCutePageControl() override;

    // A new visible sheet in this control, owned by the control's owner.
    TTabSheet* Add();
    // The tab at a client point, or -1.
    int TabIndexAtPos(int x, int y);

    bool FlatSeparators() const { return FFlatSeparators; }
    void SetFlatSeparators(bool value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool TabHoverHint() const { return FTabHoverHint; }
    void SetTabHoverHint(bool value);
    unsigned WaitTime() const { return FWaitTime; }
    void SetWaitTime(unsigned value);
    bool OLEDragDrop() const { return FOLEDragDrop; }
    void SetOLEDragDrop(bool value);
    // The waiting timer of the drag-hover switch, while there is one.
    TTimer* DragTimer() const { return FDragTimer; }

    TOLEDragDropEvent OnOLEDragDrop;
    TOLEDragDropEvent OnOLEDragEnter;
    TOLEDragOverEvent OnOLEDragOver;

    // IUnknown and IDropTarget; points are in screen coordinates, as OLE gives them.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

protected:
    virtual void SetExtStyles();
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& message) override;

private:
    void DTimerTimer(TObject* sender);
    void CMHintShow(TMessage& message);
    void CMRecreateWnd(TMessage& message);
    void WMDestroy(TMessage& message);
    void FreeDragTimer();
    void ReleaseDragData();
    // Asks OnChanging and, when allowed, brings the sheet of the tab under the drag to the front.
    void SwitchToDragTab();
    // The effect answered for the keys: none without a drop handler, else the keys' effect
    // when the source allows it.
    DWORD AnsweredEffect(DWORD keyState, DWORD allowed) const;

    int FHintTab = -1;
    bool FFlatSeparators = true;
    bool FMultiSelect = false;
    bool FTabHoverHint = false;
    IDataObject* FDragData = nullptr;
    int FDragTab = -1;
    TTimer* FDragTimer = nullptr;
    bool FOLEDragDrop = false;
    unsigned FWaitTime = 1000;
};

TShiftState KeyStateToShiftState(DWORD keyState);
DWORD KeyStateToDropEffect(DWORD keyState);

// Start-up: OLE for the GUI thread, initialised once however often asked, and undone at the end.
void StartOle();
void FinishOle();
