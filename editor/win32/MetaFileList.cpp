/*
 * Records the pages of a layout into a list of owned metafiles. Each new page closes the one
 * before it, while measuring draws into a scratch metafile outside the list. End has to run before
 * the last page is read, because its picture is stored only when its canvas goes.
 */
#include "editor/win32/MetaFileList.h"

#include "editor/win32/CanvasPrintSurface.h"
#include "framework/core/Format.h"
#include "framework/core/ListErrors.h"

TMetaFileList::TMetaFileList() = default;
TMetaFileList::~TMetaFileList() = default;

TMetafile* TMetaFileList::Add() {
    // The list owns the metafile; the returned pointer survives later additions, since growth
    // moves only the owning pointers, and lasts until Clear.
    FItems.push_back(std::make_unique<TMetafile>());
    return FItems.back().get();
}

TMetafile* TMetaFileList::GetMetaFile(int index) const {
    if (index < 0 || index >= Count()) throw EListError(Format(SListIndexError, {index}));
    return FItems[static_cast<std::size_t>(index)].get();
}

// A canvas recording into a metafile, with the surface that draws on it. The recording becomes
// the metafile's picture when the canvas goes.
struct TMetafilePages::TRecording {
    TRecording(TMetafile* metafile, int width, int height) {
        metafile->SetWidth(width);
        metafile->SetHeight(height);
        Canvas = std::make_unique<TMetafileCanvas>(metafile, nullptr);
        Surface = std::make_unique<TCanvasPrintSurface>(Canvas.get());
    }
    std::unique_ptr<TMetafileCanvas> Canvas;
    // Declared after Canvas so that it is destroyed first, as it holds a pointer to it.
    std::unique_ptr<TCanvasPrintSurface> Surface;
};

TMetafilePages::TMetafilePages() = default;

TMetafilePages::~TMetafilePages() {
    FPage.reset();
    FMeasurer.reset();
}

TPrintSurface& TMetafilePages::Measurer(int width, int height) {
    // The old recording closes into FScratch, so it must end before that metafile is replaced.
    // Surfaces returned earlier become invalid here.
    FMeasurer.reset();
    FScratch = std::make_unique<TMetafile>();
    FMeasurer = std::make_unique<TRecording>(FScratch.get(), width, height);
    return *FMeasurer->Surface;
}

TPrintSurface& TMetafilePages::NewPage(int width, int height) {
    FPage.reset();
    FPage = std::make_unique<TRecording>(FList.Add(), width, height);
    return *FPage->Surface;
}

void TMetafilePages::End() {
    FPage.reset();
    FMeasurer.reset();
}

void TMetafilePages::Clear() {
    // An open page still records into a metafile of the list, so it is closed before the list is
    // emptied.
    End();
    FList.Clear();
}
