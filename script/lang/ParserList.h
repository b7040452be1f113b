#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TVOVParser;

// Makes the parser of one language; each language component names its own.
using TVOVParserFactory = std::function<std::unique_ptr<TVOVParser>()>;

// The engine's parsers, one per registered language, owned.
class TVOVParserList {
public:
    TVOVParserList();
    ~TVOVParserList();
    TVOVParserList(const TVOVParserList&) = delete;
    TVOVParserList& operator=(const TVOVParserList&) = delete;

    int Add(std::unique_ptr<TVOVParser> parser);
    // Makes a parser with the factory and registers it under the language's names.
    int AddLanguage(const TVOVParserFactory& factory, const std::string& languageName, const std::string& fileExt,
                    const std::string& includeFileExt);
    int IndexOf(const TVOVParser* parser) const;
    int Count() const { return static_cast<int>(FParsers.size()); }
    TVOVParser* GetParser(int index) const { return FParsers.at(static_cast<std::size_t>(index)).get(); }
    std::string GetName(int index) const;
    void RemoveParser(int index);

    // Language names and extensions are compared without regard to case.
    int IndexOfLanguage(std::string_view name) const;
    TVOVParser* FindParser(std::string_view name) const;
    // Raise Exception "Unknown language <name>" / "Incorrect file extension <EXT>".
    std::string GetFileExt(std::string_view languageName) const;
    std::string GetLanguageName(std::string_view fileName) const;

private:
    std::vector<std::unique_ptr<TVOVParser>> FParsers;
};
