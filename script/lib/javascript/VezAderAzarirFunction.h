#pragma once

class TVOVMethodBody;

// The Function class of vezAderAzarir scripts.
namespace vezAderAzarir {

// Without an argument an empty function object. Otherwise the last argument is the body and the
// others name the parameters: the function is compiled into the running program, stays callable
// afterwards and is the call's value; text that does not compile gives undefined.
void ConstructFunction(TVOVMethodBody& body);

}  // namespace vezAderAzarir
