#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/MemoryStream.h"
#include "framework/core/StringList.h"
#include "script/engine/IdList.h"

class TVOVBaseScripter;

// One module of an engine: its lines are the source text; the fields record where its
// compilation's symbols, rows and class records begin and end.
class TVOVModule : public TStringList {
public:
    TVOVModule(TVOVBaseScripter* scripter, std::string name, std::string languageName);

    // The 1-based index, in the whole text, of the character `pos` places after the start of the
    // 1-based line `line`; 0 for a line the text does not have.
    std::int32_t GetTextPos(std::int32_t line, std::int32_t pos) const;
    // The same over a text whose line breaks are CR LF, LF or CR.
    static std::int32_t TextPos(std::string_view text, std::int32_t line, std::int32_t pos);
    void AddNamespace(std::int32_t id);

    std::string Name;
    std::string FileName;
    std::string LanguageName;
    TVOVIds Namespaces{false};
    std::int32_t S1 = 0, P1 = 0, C1 = 0;
    std::int32_t S2 = 0, P2 = 0, C2 = 0;
    bool IsSource = true;
    std::unique_ptr<TMemoryStream> CompiledStream;
    TVOVBaseScripter* Scripter;
};

// The modules of an engine by name, owned; names are compared without regard to case.
class TVOVModules : public TStringList {
public:
    explicit TVOVModules(TVOVBaseScripter* scripter) : FScripter(scripter) {}
    ~TVOVModules() override;

    int IndexOf(const std::string& name) const override;
    // The index of the module of that name, which is made (with an empty file name) when missing.
    int Add(const std::string& name, const std::string& languageName);
    // Null out of range.
    TVOVModule* GetModule(int index) const;
    TVOVModule* FindModule(const std::string& name) const { return GetModule(IndexOf(name)); }
    // Frees the module; nothing out of range.
    void Delete(int index) override;
    void Clear() override;
    // Every module's text, one after the other.
    std::string GetSourceCode() const;
    // Per module its name, its ranges ("S1 =" and the number, ...), then its text between two
    // lines of asterisks; Dump writes it while the dump switch is on.
    std::string DumpText() const;
    void Dump(const std::string& fileName) const;

private:
    using TStringList::Add;
    TVOVBaseScripter* FScripter;
};
