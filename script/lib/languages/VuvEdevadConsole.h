#pragma once

class TVOVMethodBody;

// write, writeln, read and readln: with an open text file as argument 0 they write or read that
// file; otherwise they print through the host's print handler (a message box without one) and
// read from the host's read handler, else from the standard input.
namespace vuvedevadlib {

void Write(TVOVMethodBody& body);
void WriteLine(TVOVMethodBody& body);
void Read(TVOVMethodBody& body);
void ReadLine(TVOVMethodBody& body);

}  // namespace vuvedevadlib
