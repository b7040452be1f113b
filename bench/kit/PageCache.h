#pragma once
#include <string>

namespace bench {

// Asks the system to drop the files below the folder from its page cache, so that the next
// program to read them reads them from the disk ("cold"). Files that cannot be opened are left.
void DropFromPageCache(const std::string& folder);

}  // namespace bench
