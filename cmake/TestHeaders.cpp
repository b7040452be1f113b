// The one source of the targets that precompile the headers the test programs share
// (cmake/TestHeaders.cmake): a target needs a source of its own to build its precompiled header.
