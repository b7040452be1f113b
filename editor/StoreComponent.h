#pragma once
#include <string>

#include "framework/core/Component.h"

class TMemoryStream;

// A component that keeps its published properties as a component stream in an INI file (as
// hexadecimal lines) or, on Windows, in the registry (as one binary value).
class TStoreComponent : public TComponent {
    TESS_CLASS(TStoreComponent)
public:
    using TComponent::TComponent;

    void WriteIni(const std::string& fileName, const std::string& section, const std::string& ident);
    // Properties the blob does not hold keep their values; without a blob nothing changes. A blob
    // the component reader rejects raises its error (naming where the blob is kept) and leaves
    // every property as it was.
    void ReadIni(const std::string& fileName, const std::string& section, const std::string& ident);
    // Under the current user's key path, in the sub-key (made when missing), as the value. The
    // registry is Windows' own: the Win32 half defines these, so a portable caller fails to link.
    void WriteReg(const std::string& keyPath, const std::string& subKey, const std::string& valueName);
    void ReadReg(const std::string& keyPath, const std::string& subKey, const std::string& valueName);

protected:
    // Reads a stored blob back, whole or not at all.
    void ReadStored(TMemoryStream& stream);
    // The message of a blob that is refused: where it is kept, and why.
    static std::string StoredReadError(const std::string& where, const std::string& message);
};
