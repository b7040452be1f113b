#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One open conditional directive: Kind 1 IFDEF, 2 IFNDEF, 3 ELSE; Flag its own condition.
struct TDefRec {
    std::int32_t Kind = 0;
    std::string Name;
    bool Flag = false;
};

// Items count from 1 (the bottom) to Count (the top).
class TDefStack {
public:
    static constexpr std::int32_t kIfDef = 1;
    static constexpr std::int32_t kIfNDef = 2;
    static constexpr std::int32_t kElse = 3;

    void Push(std::int32_t kind, const std::string& name, bool flag) { FItems.push_back({kind, name, flag}); }
    void Pop() { FItems.pop_back(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TDefRec& GetItem(int i) const { return FItems.at(static_cast<std::size_t>(i - 1)); }
    void Clear() { FItems.clear(); }
    // The text after the directives on the stack is compiled only when every enclosing region
    // is: an IF part counts by its own flag, or by its ELSE's once that is open.
    bool IsActive() const;

private:
    std::vector<TDefRec> FItems;
};

// The scanner's text: shared so that saving a scanner state (include files, look-ahead) does
// not copy a whole module.
using TScannerSource = std::shared_ptr<const std::string>;

struct TScannerRec {
    std::int32_t LineNumber = 0;
    std::int32_t Column = 0;
    unsigned char Ch = 0;
    std::int32_t Position = 0;
    TScannerSource SourceCode;
};

class TScannerStack {
public:
    void Push(const TScannerRec& rec) { FItems.push_back(rec); }
    TScannerRec Pop() {
        TScannerRec top = std::move(FItems.back());
        FItems.pop_back();
        return top;
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    const TScannerRec& GetItem(int i) const { return FItems.at(static_cast<std::size_t>(i - 1)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<TScannerRec> FItems;
};
