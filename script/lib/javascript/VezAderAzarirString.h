#pragma once

class TVOVMethodBody;

// String and Number of vezAderAzarir scripts. Strings count bytes; charAt, charCodeAt and slice
// count from 0, the other positions from 1.
namespace vezAderAzarir {

void ConstructString(TVOVMethodBody& body);
void ConstructNumber(TVOVMethodBody& body);
void ReadStringMember(TVOVMethodBody& body);
// Declares `length` and charCodeAt pure text members (script/host/PureTextMembers.h), so that
// compiled loops read them on the text itself.
void RegisterPureStringMembers();
void StringValueOf(TVOVMethodBody& body);
void CharAt(TVOVMethodBody& body);
void CharCodeAt(TVOVMethodBody& body);
void StringConcat(TVOVMethodBody& body);
void FromCharCode(TVOVMethodBody& body);
void IndexOf(TVOVMethodBody& body);
void LastIndexOf(TVOVMethodBody& body);
void StringSlice(TVOVMethodBody& body);
void Substr(TVOVMethodBody& body);
void ToLowerCase(TVOVMethodBody& body);
void ToUpperCase(TVOVMethodBody& body);
void Match(TVOVMethodBody& body);
void Replace(TVOVMethodBody& body);
void Search(TVOVMethodBody& body);
void Split(TVOVMethodBody& body);

// The HTML wrappers: S between an opening and a closing tag.
void Anchor(TVOVMethodBody& body);
void Big(TVOVMethodBody& body);
void Blink(TVOVMethodBody& body);
void Bold(TVOVMethodBody& body);
void Fixed(TVOVMethodBody& body);
void FontColor(TVOVMethodBody& body);
void FontSize(TVOVMethodBody& body);
void Italics(TVOVMethodBody& body);
void Link(TVOVMethodBody& body);
void Small(TVOVMethodBody& body);
void Strike(TVOVMethodBody& body);
void Sub(TVOVMethodBody& body);
void Sup(TVOVMethodBody& body);

}  // namespace vezAderAzarir
