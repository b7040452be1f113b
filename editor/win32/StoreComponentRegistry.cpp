/*
 * Keeps a component in one registry value, with a memory stream between component streaming and
 * the registry functions.
 */
#include "editor/StoreComponent.h"
#include "editor/win32/RegistryStreams.h"
#include "framework/core/MemoryStream.h"

void TStoreComponent::WriteReg(const std::string& keyPath, const std::string& subKey, const std::string& valueName) {
    TMemoryStream stream;
    stream.WriteComponent(this);
    RegWriteStream(stream, keyPath, subKey, valueName);
}

void TStoreComponent::ReadReg(const std::string& keyPath, const std::string& subKey, const std::string& valueName) {
    try {
        TMemoryStream stream;
        RegReadStream(stream, keyPath, subKey, valueName);
        // Runs also when the key or value is missing, then with an empty stream.
        ReadStored(stream);
    } catch (Exception& e) {
        // The message is rebuilt around the registry location; the plain throw keeps the
        // exception's type.
        e.SetMessage(StoredReadError(RegValueName(keyPath, subKey, valueName), e.Message()));
        throw;
    }
}
