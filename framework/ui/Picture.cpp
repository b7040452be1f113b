/*
 * Holds one graphic of a class chosen at run time and keeps the program-wide table that maps file
 * extensions to graphic classes. Loading a file looks its extension up there, creates an object of
 * the class found and lets that object read the file. The picture owns its graphic and binds the
 * graphic's OnChange to Changed, so later edits to the graphic reach the picture's own OnChange.
 * Formats have to be registered before a file of that kind is loaded.
 */
#include "framework/ui/Picture.h"

#include "framework/ui/WinApi.h"

#include <vector>

#include "framework/core/Properties.h"
#include "framework/core/StringRoutines.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Icon.h"
#include "framework/ui/Metafile.h"

namespace {

struct TFileFormatEntry {
    std::string Extension;
    std::string Description;
    TGraphicClass GraphicClass;
};

// Being a local static, the table is built on first use, so registrations made during static
// initialization find it ready.
std::vector<TFileFormatEntry>& Formats() {
    static std::vector<TFileFormatEntry> formats;
    return formats;
}

std::string ExtensionOf(const std::string& fileName) {
    const std::size_t dot = fileName.find_last_of('.');
    const std::size_t slash = fileName.find_last_of("\\/");
    // A dot in a directory name does not count: "a.b\file" gives an empty string, while
    // "a.b\file.tar.gz" gives "gz".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return fileName.substr(dot + 1);
}

}  // namespace

const TClassInfo& TPicture::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TPicture::OnChange, &TPicture::OnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TPicture>("TPicture", &TPersistent::StaticClass(), props);
    return info;
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

// Stores a copy, so the caller keeps its own graphic. The copy is complete before the old graphic
// is released, which makes passing the picture's current graphic work and keeps the old one if
// Assign throws.
void TPicture::SetGraphic(TGraphic* graphic) {
    if (!graphic) {
        FGraphic.reset();
        OnChange(this);
        return;
    }
    auto* copy = static_cast<TGraphic*>(CreateObject(graphic->ClassType()));
    std::unique_ptr<TGraphic> owned(copy);
    owned->Assign(graphic);
    // Bound after Assign, so that filling the copy does not raise Changed; the call at the end
    // reports the replacement.
    owned->OnChange.Bind<&TPicture::Changed>(this);
    FGraphic = std::move(owned);
    OnChange(this);
}

// Returns the current graphic if it is a T, and otherwise, also when there is none, puts a new T
// in its place. The old graphic is destroyed, so pointers to it go stale, and OnChange is not
// raised for the swap.
template <class T>
T* TPicture::ForceGraphic() {
    if (auto* graphic = dynamic_cast<T*>(FGraphic.get())) return graphic;
    auto graphic = std::make_unique<T>();
    graphic->OnChange.template Bind<&TPicture::Changed>(this);
    FGraphic = std::move(graphic);
    return static_cast<T*>(FGraphic.get());
}

TBitmap* TPicture::Bitmap() { return ForceGraphic<TBitmap>(); }
TIcon* TPicture::Icon() { return ForceGraphic<TIcon>(); }
TMetafile* TPicture::Metafile() { return ForceGraphic<TMetafile>(); }

int TPicture::Width() const { return FGraphic ? FGraphic->Width() : 0; }
int TPicture::Height() const { return FGraphic ? FGraphic->Height() : 0; }

void TPicture::LoadFromFile(const std::string& fileName) {
    const std::string extension = ExtensionOf(fileName);
    TGraphicClass cls = FileFormat(extension);
    // Thrown before anything is replaced, so the picture keeps its graphic.
    if (!cls) throw EInvalidGraphic("Unknown picture file extension (." + extension + ")");
    std::unique_ptr<TGraphic> graphic(static_cast<TGraphic*>(CreateObject(cls)));
    // The file is read into a separate object first; if reading throws, the old graphic remains.
    graphic->LoadFromFile(fileName);
    graphic->OnChange.Bind<&TPicture::Changed>(this);
    FGraphic = std::move(graphic);
    OnChange(this);
}

void TPicture::SaveToFile(const std::string& fileName) {
    if (FGraphic) FGraphic->SaveToFile(fileName);
}

void TPicture::Assign(const TPersistent* source) {
    if (!source) {
        SetGraphic(nullptr);
        return;
    }
    if (auto* picture = dynamic_cast<const TPicture*>(source)) {
        SetGraphic(picture->FGraphic.get());
        return;
    }
    if (auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        // The cast only fits SetGraphic's parameter type; SetGraphic uses the graphic as a source
        // to copy from.
        SetGraphic(const_cast<TGraphic*>(graphic));
        return;
    }
    TPersistent::Assign(source);
}

void TPicture::RegisterFileFormat(const std::string& extension, const std::string& description,
                                  TGraphicClass graphicClass) {
    for (TFileFormatEntry& format : Formats())
        if (SameText(format.Extension, extension)) {
            // An extension registered again overwrites its entry in place, so extensions stay
            // unique and keep their position in the dialog filter.
            format = {extension, description, graphicClass};
            return;
        }
    Formats().push_back({extension, description, graphicClass});
}

void TPicture::RegisterFileFormatRes(const std::string& extension, int descriptionResId, TGraphicClass graphicClass) {
    // The zeroed buffer yields an empty description when the string resource is not found; longer
    // texts are cut to 1023 characters.
    char description[1024] = {};
    LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(descriptionResId), description, sizeof description);
    RegisterFileFormat(extension, description, graphicClass);
}

void TPicture::UnregisterGraphicClass(TGraphicClass graphicClass) {
    // Removes every extension of exactly this class; entries of derived classes stay.
    std::erase_if(Formats(), [&](const TFileFormatEntry& f) { return f.GraphicClass == graphicClass; });
}

TGraphicClass TPicture::FileFormat(const std::string& extension) {
    for (const TFileFormatEntry& format : Formats())
        if (SameText(format.Extension, extension)) return format.GraphicClass;
    return nullptr;
}

std::string TPicture::GraphicFilter(TGraphicClass graphicClass) {
    std::string filter;
    for (const TFileFormatEntry& format : Formats()) {
        // Derived classes pass the test too, and a null class lets every format through.
        if (graphicClass && !format.GraphicClass->InheritsFrom(graphicClass)) continue;
        if (!filter.empty()) filter += '|';
        filter += format.Description + " (*." + format.Extension + ")|*." + format.Extension;
    }
    return filter;
}

// Calling this again is harmless, as it rewrites the same three entries.
void RegisterStandardPictureFormats() {
    TPicture::RegisterFileFormat("bmp", "Bitmaps", &TBitmap::StaticClass());
    TPicture::RegisterFileFormat("ico", "Icons", &TIcon::StaticClass());
    TPicture::RegisterFileFormat("emf", "Enhanced Metafiles", &TMetafile::StaticClass());
}
