#pragma once
#include "framework/core/Object.h"
#include "framework/core/TextFile.h"

class TVOVMethodBody;
class TVOVParameter;

// One script file: the text file, the untyped file and which of the two the script uses. A
// script holds it as a script object of this registered class; the engine's list of run objects
// owns it, so a file the script leaves open is closed at the run-stage reset.
class TFileWrapper : public TObject {
    TESS_CLASS(TFileWrapper)
public:
    TTextFile FText;
    TUntypedFile FFile;
    bool FUntyped = false;
};

// The type a script declares its text files with; an object of it handed to AssignFile asks for
// text mode.
class TextFile : public TObject {
    TESS_CLASS(TextFile)
};

namespace vuvedevadlib {

// The file of a script value: its TFileWrapper, else Exception "Incompatible types".
TFileWrapper& FileOf(const TVOVParameter& argument);
// The text file of a script value: null for any value that is no file in text mode.
TTextFile* TextFileOf(const TVOVParameter& argument);

void AssignFile(TVOVMethodBody& body);
void CloseFile(TVOVMethodBody& body);
void Reset(TVOVMethodBody& body);
void Rewrite(TVOVMethodBody& body);
void Append(TVOVMethodBody& body);
void Flush(TVOVMethodBody& body);
void Eof(TVOVMethodBody& body);
void Eoln(TVOVMethodBody& body);
void SeekEof(TVOVMethodBody& body);
void SeekEoln(TVOVMethodBody& body);

}  // namespace vuvedevadlib
