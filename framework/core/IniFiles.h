#pragma once
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/IniText.h"
#include "framework/core/Object.h"

class TStrings;

// An INI file that cannot be read or written.
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};

// Settings kept as "name=value" keys in "[section]"s of a text file in code page 932. Section
// and key names are compared without regard to case, and so is the file name (on POSIX an
// existing file whose name differs only in case is the one used). A missing file, section or
// key gives the caller's default. Writing touches only the lines it must: a changed key keeps
// its place, a new key goes to the end of its section, a new section to the end of the file,
// every other line stays as it was; when nothing changes, nothing is written.
class TCustomIniFile : public TObject {
    TESS_CLASS(TCustomIniFile)
public:
    explicit TCustomIniFile(std::string fileName);

    const std::string& FileName() const { return FFileName; }

    virtual std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback) = 0;
    virtual void WriteString(const std::string& section, const std::string& ident, const std::string& value) = 0;
    // The default also for a value that is no integer; "0x" starts a hexadecimal value.
    virtual int ReadInteger(const std::string& section, const std::string& ident, int fallback);
    virtual void WriteInteger(const std::string& section, const std::string& ident, int value);
    // Any integer but 0 is true; the default for a missing key or one that is no integer.
    virtual bool ReadBool(const std::string& section, const std::string& ident, bool fallback);
    virtual void WriteBool(const std::string& section, const std::string& ident, bool value);
    // Each fills the list in place of what it held: key names, section names, "name=value" lines.
    virtual void ReadSection(const std::string& section, TStrings& strings) = 0;
    virtual void ReadSections(TStrings& strings) = 0;
    virtual void ReadSectionValues(const std::string& section, TStrings& strings) = 0;
    virtual void EraseSection(const std::string& section) = 0;
    virtual void DeleteKey(const std::string& section, const std::string& ident) = 0;
    virtual void UpdateFile() = 0;
    // A section exists when it holds at least one key.
    bool SectionExists(const std::string& section);
    virtual bool ValueExists(const std::string& section, const std::string& ident);

protected:
    // The file's current text; an empty text when there is no file.
    TIniText LoadText() const;
    void SaveText(const TIniText& text) const;

private:
    std::string FFileName;
};

// Reads the file at every call and writes it at every call that changes it.
class TIniFile : public TCustomIniFile {
    TESS_CLASS(TIniFile)
public:
    using TCustomIniFile::TCustomIniFile;

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback) override;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;
    void ReadSection(const std::string& section, TStrings& strings) override;
    void ReadSections(TStrings& strings) override;
    void ReadSectionValues(const std::string& section, TStrings& strings) override;
    void EraseSection(const std::string& section) override;
    void DeleteKey(const std::string& section, const std::string& ident) override;
    // Every change is on disk already.
    void UpdateFile() override {}
};

// Reads the file once when created and works on that text; UpdateFile writes it back when it
// has changed.
class TMemIniFile : public TCustomIniFile {
    TESS_CLASS(TMemIniFile)
public:
    explicit TMemIniFile(std::string fileName);

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback) override;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value) override;
    void ReadSection(const std::string& section, TStrings& strings) override;
    void ReadSections(TStrings& strings) override;
    void ReadSectionValues(const std::string& section, TStrings& strings) override;
    void EraseSection(const std::string& section) override;
    void DeleteKey(const std::string& section, const std::string& ident) override;
    void UpdateFile() override;

private:
    TIniText FText;
    bool FModified = false;
};
