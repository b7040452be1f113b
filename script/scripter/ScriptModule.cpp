#include "script/scripter/ScriptModule.h"

#include <string_view>

#include "script/engine/EngineStrings.h"

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// The 0-based index just after the line break at i: a CR takes an LF after it, as the scanner
// counts lines, so positions and scanner lines agree.
std::size_t AfterLineBreak(std::string_view text, std::size_t i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
    return i + 1;
}

}  // namespace

std::int32_t TVOVModule::TextPos(std::string_view text, std::int32_t line, std::int32_t pos) {
    if (line < 1) return 0;
    std::size_t i = 0;
    for (std::int32_t current = 1; current < line; ++current) {
        while (i < text.size() && !IsLineBreak(text[i])) ++i;
        if (i >= text.size()) return 0;
        i = AfterLineBreak(text, i);
    }
    while (i < text.size() && IsLineBreak(text[i])) ++i;
    return static_cast<std::int32_t>(i) + 1 + pos;
}

TVOVModule::TVOVModule(TVOVBaseScripter* scripter, std::string name, std::string languageName)
    : Name(std::move(name)), LanguageName(std::move(languageName)), Scripter(scripter) {}

// The walk of TextPos over the joined text (every line and a CR LF) done by lines: a line holding
// no break of its own takes its length and two, an empty line is stepped over as its break is.
// A line with breaks of its own sends the walk to the joined text.
std::int32_t TVOVModule::GetTextPos(std::int32_t line, std::int32_t pos) const {
    if (line < 1) return 0;
    const auto hasBreak = [](const std::string& s) { return s.find('\r') != std::string::npos || s.find('\n') != std::string::npos; };
    std::size_t start = 0;
    int k = 0;
    for (; k < line - 1; ++k) {
        if (k >= Count()) return 0;
        const std::string s = Get(k);
        if (hasBreak(s)) return TextPos(GetTextStr(), line, pos);
        start += s.size() + 2;
    }
    for (; k < Count(); ++k) {
        const std::string s = Get(k);
        if (hasBreak(s)) return TextPos(GetTextStr(), line, pos);
        if (!s.empty()) break;
        start += 2;
    }
    return static_cast<std::int32_t>(start) + 1 + pos;
}

void TVOVModule::AddNamespace(std::int32_t id) {
    if (Namespaces.IndexOf(id) < 0) Namespaces.Add(id);
}

TVOVModules::~TVOVModules() { Clear(); }

int TVOVModules::IndexOf(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (StrEql(Strings(i), name)) return i;
    return -1;
}

int TVOVModules::Add(const std::string& name, const std::string& languageName) {
    const int found = IndexOf(name);
    if (found >= 0) return found;
    return AddObject(name, new TVOVModule(FScripter, name, languageName));
}

TVOVModule* TVOVModules::GetModule(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return static_cast<TVOVModule*>(Objects(index));
}

void TVOVModules::Delete(int index) {
    TVOVModule* module = GetModule(index);
    if (!module) return;
    TStringList::Delete(index);
    delete module;
}

void TVOVModules::Clear() {
    for (int i = Count() - 1; i >= 0; --i) Delete(i);
}

std::string TVOVModules::GetSourceCode() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) text += GetModule(i)->GetTextStr();
    return text;
}
