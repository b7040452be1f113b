#pragma once
#include <cstdint>
#include <string>

#include "framework/core/FilerErrors.h"
#include "framework/core/Object.h"

class TComponent;

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position. Read and Write move as many bytes as they can and say
// how many; ReadBuffer and WriteBuffer move all or raise EReadError / EWriteError. Read, Write
// and Seek are a descendant's: the base raises EAbstractError.
class TStream : public TObject {
    TESS_CLASS(TStream)
public:
    virtual std::int64_t Read(void* buffer, std::int64_t count);
    virtual std::int64_t Write(const void* buffer, std::int64_t count);
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin);

    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);
    std::int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
    virtual std::int64_t Size();
    virtual void SetSize(std::int64_t size);
    // Copies `count` bytes from the source's position; a count of 0 copies the whole source from
    // its start. Returns the number of bytes copied.
    std::int64_t CopyFrom(TStream& source, std::int64_t count);

    // Component streaming: a whole "TPF0" description into an existing or a new component.
    TComponent* ReadComponent(TComponent* instance);
    void WriteComponent(TComponent* instance);
    // Stores `instance` against `ancestor`: only what differs from it (see TWriter::WriteDescendent).
    void WriteDescendent(TComponent* instance, TComponent* ancestor);

    // The resource form of a component stream: a resource header (0xFF, the data type 10, the
    // name in upper case ending in NUL, the flags 0x1030 and the data's size) before the
    // description, as a resource file keeps it.
    TComponent* ReadComponentRes(TComponent* instance);
    void WriteComponentRes(const std::string& resName, TComponent* instance);
    void WriteDescendentRes(const std::string& resName, TComponent* instance, TComponent* ancestor);
    // Writes the header with a size of 0 and gives where the data starts; FixupResourceHeader,
    // called after the data, writes the data's size into the header and leaves the position at
    // the data's end.
    void WriteResourceHeader(const std::string& resName, std::int32_t& fixupInfo);
    void FixupResourceHeader(std::int32_t fixupInfo);
    // Takes a header of the data type; EInvalidImage for anything else.
    void ReadResHeader();
};
