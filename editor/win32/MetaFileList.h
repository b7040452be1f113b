#pragma once
#include <memory>
#include <vector>

#include "editor/PrintSurface.h"
#include "framework/ui/Metafile.h"

class TCanvasPrintSurface;

// The page metafiles of a layout, owned.
class TMetaFileList {
public:
    TMetaFileList();
    ~TMetaFileList();
    // A new empty metafile at the end.
    TMetafile* Add();
    // Raises the list index error outside the list.
    TMetafile* GetMetaFile(int index) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TMetafile>> FItems;
};

// Layout into page metafiles recorded against the screen, each of the page's size in printer
// dots, so they replay at any size on the printer and in the preview.
class TMetafilePages : public TPrintPages {
public:
    TMetafilePages();
    ~TMetafilePages() override;

    int Count() const override { return FList.Count(); }
    TPrintSurface& Measurer(int width, int height) override;
    TPrintSurface& NewPage(int width, int height) override;
    void End() override;
    void Clear() override;
    TMetaFileList& List() { return FList; }

private:
    struct TRecording;
    TMetaFileList FList;
    std::unique_ptr<TMetafile> FScratch;
    std::unique_ptr<TRecording> FMeasurer;
    std::unique_ptr<TRecording> FPage;
};
