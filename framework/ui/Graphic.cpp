/*
 * Gives the picture root its change tracking and its file transfer, while everything that depends
 * on a format raises EAbstractError. A change goes through Changed, which marks the picture
 * modified before it calls OnChange. The file methods only open or fill a stream and leave the
 * bytes to the virtual stream methods.
 */
#include "framework/ui/Graphic.h"

#include "framework/core/AbstractError.h"
#include "framework/core/FileStream.h"
#include "framework/core/MemoryStream.h"

const TClassInfo& TGraphic::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TGraphic>("TGraphic", &TPersistent::StaticClass());
    return info;
}

bool TGraphic::Empty() const { throw EAbstractError(); }
int TGraphic::Width() const { throw EAbstractError(); }
void TGraphic::SetWidth(int) { throw EAbstractError(); }
int TGraphic::Height() const { throw EAbstractError(); }
void TGraphic::SetHeight(int) { throw EAbstractError(); }
void TGraphic::LoadFromStream(TStream&) { throw EAbstractError(); }
void TGraphic::SaveToStream(TStream&) { throw EAbstractError(); }
void TGraphic::Draw(TCanvas*, const TRect&) { throw EAbstractError(); }

void TGraphic::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    Changed();
}

void TGraphic::SetModified(bool value) {
    // True announces a change each time, even when the flag is already set; false clears the flag
    // without an event.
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
