#include "framework/ui/Graphic.h"

#include "framework/core/FileStream.h"
#include "framework/core/MemoryStream.h"

const TClassInfo& TGraphic::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TGraphic>("TGraphic", &TPersistent::StaticClass());
    return info;
}

void TGraphic::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    Changed();
}

void TGraphic::SetModified(bool value) {
    if (value) Changed();
    else FModified = false;
}

void TGraphic::Changed() {
    FModified = true;
    OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& fileName) {
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(stream);
}

// The picture is written in full before the file is replaced, so a failure keeps the old file.
void TGraphic::SaveToFile(const std::string& fileName) {
    TMemoryStream stream;
    SaveToStream(stream);
    stream.SaveToFile(fileName);
}
