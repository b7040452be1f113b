#pragma once
#include <string>
#include <string_view>

// What one line of a stored form description in text form is, for turning the form into script
// source. Collections and text metrics have no script counterpart and are dropped.
enum TFormLineKind {
    flkObjectStart,  // "object Name: TClass" (a component, the first one the form itself)
    flkObjectEnd,    // "end" of an object
    flkDropped,      // a collection with all its lines, TextHeight and TextWidth
    flkBinaryStart,  // "Path.Data = {"
    flkHexLine,      // a line of hexadecimal digits inside binary data
    flkBinaryEnd,    // the last hexadecimal line, ending with "}"
    flkListStart,    // "Path.Strings = ("
    flkListItem,     // a quoted item of a list
    flkListEnd,      // the last item, ending with ")"
    flkProperty      // "Name = Value"
};

// Classifies the lines of one form description in order; it remembers whether a collection,
// binary data or a list is open.
class TFormLineClassifier {
public:
    TFormLineKind Classify(std::string_view line);

private:
    int FCollections = 0;
    bool FInBinary = false;
    bool FInList = false;
};

// The text before the first "." ("Picture" of "Picture.Data = {"); empty when there is none.
std::string FormPropertyPath(std::string_view line);

// The component name and class name of an object line. A line without ":" names only the
// class, and the component is then called "_" and the class name.
struct TFormObjectLine {
    std::string Name;
    std::string ClassName;
};
TFormObjectLine ParseFormObjectLine(std::string_view line);
