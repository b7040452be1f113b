#pragma once
#include <string>
#include <string_view>
#include <vector>

// The keywords of one language in the order its constructor adds them; a case-insensitive
// language stores them upper-cased. IndexOf is exact.
class TKeywordList {
public:
    int Add(std::string keyword) {
        FItems.push_back(std::move(keyword));
        return Count() - 1;
    }
    int IndexOf(std::string_view text) const {
        for (std::size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i] == text) return static_cast<int>(i);
        return -1;
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& Get(int i) const { return FItems.at(static_cast<std::size_t>(i)); }

private:
    std::vector<std::string> FItems;
};
