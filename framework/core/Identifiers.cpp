/*
 * Compares, folds and checks names byte by byte as ASCII, whatever the locale. SameIdent and
 * IdentKey share FoldAscii, so two names have equal keys exactly when SameIdent holds; bytes
 * outside a to z pass unchanged.
 */
#include "framework/core/Identifiers.h"

namespace {

char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool SameIdent(std::string_view a, std::string_view b) {
    // Equal lengths are what make b[i] valid in the loop.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

std::string IdentKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = FoldAscii(c);
    return key;
}

bool IsValidIdent(std::string_view name) {
    if (name.empty() || !IsIdentStart(name[0])) return false;
    for (char c : name)
        if (!IsIdentChar(c)) return false;
    return true;
}
