/*
 * Owns the parsers in one vector and finds them by position, pointer, language name or file
 * extension. Searches run from index 0, so among entries that match alike the first one added
 * wins. The language look-ups rest on IndexOfLanguage, and each caller decides what its -1 means:
 * FindParser gives null, GetFileExt throws. An index is just a position in the vector and holds
 * only until an earlier parser is removed.
 */
#include "script/lang/ParserList.h"

#include "framework/base/Exception.h"
#include "script/engine/EngineStrings.h"
#include "script/lang/Parser.h"

TVOVParserList::TVOVParserList() = default;

// Defined here, where TVOVParser is complete: the header only declares it, and destroying the
// unique_ptrs needs the full type.
TVOVParserList::~TVOVParserList() = default;

int TVOVParserList::Add(std::unique_ptr<TVOVParser> parser) {
    FParsers.push_back(std::move(parser));
    return Count() - 1;
}

int TVOVParserList::AddLanguage(const TVOVParserFactory& factory, const std::string& languageName,
                                const std::string& fileExt, const std::string& includeFileExt) {
    std::unique_ptr<TVOVParser> parser = factory();
    parser->LanguageName = languageName;
    parser->FileExt = fileExt;
    parser->IncludeFileExt = includeFileExt;
    return Add(std::move(parser));
}

int TVOVParserList::IndexOf(const TVOVParser* parser) const {
    for (int i = 0; i < Count(); ++i)
        if (GetParser(i) == parser) return i;
    return -1;
}

std::string TVOVParserList::GetName(int index) const { return GetParser(index)->LanguageName; }

// The index must lie in 0..Count() - 1, as erase does not check it. Later parsers move down by
// one.
void TVOVParserList::RemoveParser(int index) { FParsers.erase(FParsers.begin() + index); }

int TVOVParserList::IndexOfLanguage(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (StrEql(GetParser(i)->LanguageName, name)) return i;
    return -1;
}

TVOVParser* TVOVParserList::FindParser(std::string_view name) const {
    const int index = IndexOfLanguage(name);
    return index < 0 ? nullptr : GetParser(index);
}

std::string TVOVParserList::GetFileExt(std::string_view languageName) const {
    const int index = IndexOfLanguage(languageName);
    if (index < 0) throw Exception("Unknown language " + std::string(languageName));
    return GetParser(index)->FileExt;
}

std::string TVOVParserList::GetLanguageName(std::string_view fileName) const {
    // The extension with its ".", taken from the file-name part only.
    const std::size_t dot = fileName.find_last_of('.');
    // A dot before the last separator belongs to a folder: in "lib.v2/main" the dot is at 3 and
    // the separator at 6, so the extension is empty.
    const std::size_t folder = fileName.find_last_of("\\/");
    std::string ext = dot == std::string_view::npos || (folder != std::string_view::npos && folder > dot)
                          ? std::string()
                          : std::string(fileName.substr(dot));
    for (int i = 0; i < Count(); ++i)
        if (StrEql(GetParser(i)->FileExt, ext)) return GetParser(i)->LanguageName;
    for (char& c : ext)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    throw Exception("Incorrect file extension " + ext);
}
