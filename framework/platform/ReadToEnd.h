#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

// Reads a file on to its end into one string, straight into room that nothing wrote before: no
// page of a large file is touched twice, once to fill it with zeros and again by the read.
// `read(into, most)` answers the bytes it read, 0 at the end of the file, or -1 when it failed;
// then `*failed` is set and the reading stops with the system's error left as it was.
// `expected` is the file's size (a file that grows meanwhile is read on); the string's capacity
// keeps `spare` bytes more after it, and one for the read that finds the end.
std::string ReadToEnd(std::size_t expected, std::size_t spare, const std::function<std::ptrdiff_t(char*, std::size_t)>& read,
                      bool* failed);

}  // namespace platform
