#pragma once

class TVOVMethodBody;

// The members every class of the library shares: the reader and writer of names a class does not
// declare (properties found along the prototype chain), and the conversions to the object's value.
namespace vezAderAzarir {

void ReadMember(TVOVMethodBody& body);
void WriteMember(TVOVMethodBody& body);
void ToStringMember(TVOVMethodBody& body);
void ValueOfMember(TVOVMethodBody& body);

// The constructors of Object and Boolean: a new object of the class becomes the call's Self.
void ConstructObject(TVOVMethodBody& body);
void ConstructBoolean(TVOVMethodBody& body);

}  // namespace vezAderAzarir
