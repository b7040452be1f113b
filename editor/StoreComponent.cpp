#include "editor/StoreComponent.h"

#include <memory>

#include "editor/StreamUtils.h"
#include "framework/core/MemoryStream.h"

const TClassInfo& TStoreComponent::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStoreComponent>("TStoreComponent", &TComponent::StaticClass());
    return info;
}

void TStoreComponent::WriteIni(const std::string& fileName, const std::string& section, const std::string& ident) {
    TMemoryStream stream;
    stream.WriteComponent(this);
    stream.SetPosition(0);
    IniWriteStream(stream, fileName, section, ident);
}

void TStoreComponent::ReadIni(const std::string& fileName, const std::string& section, const std::string& ident) {
    try {
        TMemoryStream stream;
        IniReadStream(stream, fileName, section, ident);
        ReadStored(stream);
    } catch (Exception& e) {
        e.SetMessage(StoredReadError("[" + section + "] " + ident + " of " + fileName, e.Message()));
        throw;
    }
}

std::string TStoreComponent::StoredReadError(const std::string& where, const std::string& message) {
    return "Stored settings in " + where + " cannot be read: " + message;
}

// The reader sets each property as it reaches it, so a blob that fails half way would leave the
// component half changed. The blob is therefore read into a scratch instance of the same class
// first and only a blob that reads there whole is read into the component.
void TStoreComponent::ReadStored(TMemoryStream& stream) {
    if (stream.Size() == 0) return;
    if (ClassType()->Factory) {
        std::unique_ptr<TObject> scratch(CreateObject(ClassType(), nullptr));
        stream.SetPosition(0);
        stream.ReadComponent(dynamic_cast<TComponent*>(scratch.get()));
    }
    stream.SetPosition(0);
    stream.ReadComponent(this);
}
