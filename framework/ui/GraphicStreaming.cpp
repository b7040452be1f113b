/*
 * Stores pictures in descriptions as a binary property, through one lambda that reads and one that
 * writes. A TGraphic hands over only its own bytes, while a TPicture puts the class name before
 * them, so that reading can create an object of the right class first.
 */
#include "framework/core/Filer.h"
#include "framework/ui/Graphic.h"
#include "framework/ui/Picture.h"

void TGraphic::DefineProperties(TFiler& filer) {
    filer.DefineBinaryProperty(
        "Data", [this](TStream& stream) { LoadFromStream(stream); }, [this](TStream& stream) { SaveToStream(stream); },
        !Empty());
}

void TPicture::DefineProperties(TFiler& filer) {
    filer.DefineBinaryProperty(
        "Data",
        [this](TStream& stream) {
            // The name is a length byte and then that many characters without a terminator:
            // "TBitmap" would be 7 and seven letters.
            unsigned char length = 0;
            stream.ReadBuffer(&length, 1);
            std::string name(length, '\0');
            if (length) stream.ReadBuffer(name.data(), length);
            TClass cls = GetClass(name);
            if (!cls || !cls->InheritsFrom(&TGraphic::StaticClass()))
                throw EInvalidGraphic("Unknown picture class '" + name + "'");
            // Owned here, so the object is freed even when loading throws.
            std::unique_ptr<TGraphic> graphic(static_cast<TGraphic*>(CreateObject(cls)));
            graphic->LoadFromStream(stream);
            SetGraphic(graphic.get());
        },
        [this](TStream& stream) {
            const std::string name = FGraphic->ClassName();
            const auto length = static_cast<unsigned char>(name.size());
            stream.WriteBuffer(&length, 1);
            stream.WriteBuffer(name.data(), length);
            FGraphic->SaveToStream(stream);
        },
        FGraphic && !FGraphic->Empty());
}
