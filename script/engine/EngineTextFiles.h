#pragma once
#include <memory>
#include <string>

#include "framework/core/Object.h"

class TStringList;

// Creates or overwrites the file with the text and one line end.
void SaveStringToTextFile(const std::string& s, const std::string& fileName);
// Copies a text file line by line (CR LF ends) to its backup name: the name + ".~" when the file
// name has no "."; else the name up to and including its first ".", "~", then at most three
// characters of what followed that ".": a.txt is copied to a.~txt. Only the file-name part is
// looked at, so a folder name with a dot does not lead elsewhere.
void BackUpTextFile(const std::string& fileName);
std::string BackUpFileName(const std::string& fileName);

// A file of key=value lines, written back when the object is destroyed (unless that write fails,
// as for a read-only file).
class TVOVIniFile : public TObject {
public:
    explicit TVOVIniFile(const std::string& fileName);
    ~TVOVIniFile() override;

    // The first line whose text before its first "=" equals the key exactly; -1 when none.
    int IndexOf(const std::string& key) const;
    // The text after the "=", trimmed; empty for a missing key.
    std::string GetValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);

private:
    std::string FFileName;
    std::unique_ptr<TStringList> FLines;
};
