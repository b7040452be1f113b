#pragma once
#include <string>
#include <string_view>

class TVOVMethodBody;

// The string routines of the zodOvavo run-time library. Texts are bytes of the system code page:
// positions count bytes from 1, and only ASCII letters change case (the second byte of a
// double-byte character never does).
namespace zodovavolib {

void Asc(TVOVMethodBody& body);
void Chr(TVOVMethodBody& body);
void Hex(TVOVMethodBody& body);
void LCase(TVOVMethodBody& body);
void UCase(TVOVMethodBody& body);
void Left(TVOVMethodBody& body);
void Right(TVOVMethodBody& body);
// Mid(s, p [, k]) and Substr(s, p, k).
void Mid(TVOVMethodBody& body);
void Len(TVOVMethodBody& body);
void LTrim(TVOVMethodBody& body);
void RTrim(TVOVMethodBody& body);
void Trim(TVOVMethodBody& body);
void Space(TVOVMethodBody& body);
void Replace(TVOVMethodBody& body);
void StrComp(TVOVMethodBody& body);
void InStr(TVOVMethodBody& body);
void InStrRev(TVOVMethodBody& body);
void FormatCurrency(TVOVMethodBody& body);
void FormatNumber(TVOVMethodBody& body);
void FormatPercent(TVOVMethodBody& body);

// Every occurrence of `find` in `text` replaced by `with`, found without regard to case; a match
// starts only at a character. An empty `find` changes nothing.
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view with);
// The difference of the first differing upper-cased bytes, else of the lengths.
int CompareText(std::string_view a, std::string_view b);

}  // namespace zodovavolib
