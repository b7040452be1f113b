#pragma once
#include <string>

class TStream;
class TStrings;

// Turns a stored form description (text form) into script source that builds the same form at
// run time: a class derived from TForm whose constructor creates each component with its owner,
// parent, name and properties. FileName's text before the first "." names the unit; UsedNames
// fill the uses clause; the lines are appended to Output; AsUnit wraps them as a unit or
// namespace; UnitSource (may be null) is the form's own unit, whose event handlers are carried
// over. The form text is read from the stream's start.
void ConvDFMToVuvEdevadScript(const std::string& fileName, TStream& stream, const TStrings* usedNames,
                              TStrings& output, bool asUnit, const TStrings* unitSource);
void ConvDFMToDezAScript(const std::string& fileName, TStream& stream, const TStrings* usedNames,
                         TStrings& output, bool asUnit, const TStrings* unitSource);
void ConvDFMToZodOvavoScript(const std::string& fileName, TStream& stream, const TStrings* usedNames,
                             TStrings& output, bool asUnit, const TStrings* unitSource);
void ConvDFMToVezAderAzarirScript(const std::string& fileName, TStream& stream, const TStrings* usedNames,
                                  TStrings& output, bool asUnit, const TStrings* unitSource);

// The converter of the language named exactly "vuvEdevad", "dezA", "zodOvavo" or
// "vezAderAzarir"; any other name produces nothing. vezAderAzarir is never wrapped as a unit.
void ConvDFMToScript(const std::string& fileName, TStream& stream, const TStrings* usedNames, TStrings& output,
                     bool asUnit, const TStrings* unitSource, const std::string& languageName);

// A form file in text form, or in binary form (a component stream, bare or inside a resource
// file), which is first turned into text.
void ConvertDfmFile(const std::string& fileName, const TStrings* usedNames, TStrings& output, bool asUnit,
                    const TStrings* unitSource, const std::string& languageName);
// A cross-platform form file, always text.
void ConvertXfmFile(const std::string& fileName, const TStrings* usedNames, TStrings& output, bool asUnit,
                    const TStrings* unitSource, const std::string& languageName);
// The form text in a string; an empty FileName stands for "temp".
void ConvDFMStringtoScript(const std::string& text, const TStrings* usedNames, TStrings& output, bool asUnit,
                           const std::string& fileName, const TStrings* unitSource, const std::string& languageName);

// Makes every persistent class the program has made known to the framework findable by name, so
// the converters can ask a component's class whether it is a control, a menu item or has a
// caption, text or lines.
void RegisterUsedClasses();

// Writes to FileName the bytes given by the hexadecimal digit pairs of S after its first 8
// characters (a last unpaired digit is ignored).
void SaveStr(const std::string& s, const std::string& fileName);
