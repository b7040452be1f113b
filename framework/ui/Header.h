#pragma once
#include <memory>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/ui/CustomControl.h"

// Sender, the section and its width.
using TSectionEvent = TEvent<TObject*, int, int>;
namespace TypeInfos {
extern const TTypeInfo SectionEvent;
}

// A bar of sections side by side, one per line of Sections, each with its caption and width.
// With AllowResize the user drags the divider at a section's right edge to change its width:
// OnSizing follows the drag, OnSized comes when the button is let go.
class THeader : public TCustomControl {
    TESS_CLASS(THeader)
public:
    explicit THeader(TComponent* owner);
    ~THeader() override;

    bool AllowResize() const { return FAllowResize; }
    void SetAllowResize(bool value) { FAllowResize = value; }
    TStrings* Sections() const { return FSections.get(); }
    void SetSections(TStrings* value) { FSections->Assign(value); }
    // Raises the list-index error for an index that names no section.
    int SectionWidth(int index) const;
    void SetSectionWidth(int index, int width);

    TSectionEvent OnSizing;
    TSectionEvent OnSized;

protected:
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void SectionsChanged(TObject*);
    void CheckSection(int index) const;
    // The section whose right edge lies within a few pixels of x, or -1.
    int DividerAt(int x) const;
    int SectionLeft(int index) const;

    std::unique_ptr<TStringList> FSections;
    std::vector<int> FWidths;
    bool FAllowResize = true;
    int FSizing = -1;  // the section whose divider is being dragged
    int FSizingLeft = 0;
};
