#pragma once
#include <memory>
#include <vector>

#include "script/engine/EngineLists.h"
#include "script/engine/HostDefinitions.h"

class TVOVClassEngine;
class TVOVDefinition;
class TVOVDefinitionList;

// What one engine's symbol table sees of a definition list: host id -n is the definition whose
// Index is n. Names are indexed in the engine's name list; class and RTTI-type definitions have
// value cells of the engine's own (the class objects live there).
class TVOVDefinitionListView : public TVOVHostDefinitions {
public:
    TVOVDefinitionListView(TVOVDefinitionList& list, TVOVClassEngine& engine) : FList(list), FEngine(engine) {}
    std::int32_t GetKind(std::int32_t n) const override;
    std::int32_t GetCount(std::int32_t n) const override;
    std::int32_t GetNameIndex(std::int32_t n) const override;
    std::int32_t GetTypeSub(std::int32_t n) const override;
    std::string GetName(std::int32_t n) const override;
    std::string GetFullName(std::int32_t n) const override;
    Variant* GetAddr(std::int32_t n) override;
    void GetVariant(std::int32_t n, Variant& v) override;
    void PutVariant(std::int32_t n, const Variant& v) override;
    bool Exists(std::int32_t n) const override;

private:
    // The definition of Index n ("Property is not found" for none), through this view's memo.
    TVOVDefinition& Record(std::int32_t n) const;
    bool HasEngineCell(std::int32_t n) const;
    Variant* ClassCell(std::int32_t n);

    TVOVDefinitionList& FList;
    TVOVClassEngine& FEngine;
    // By Index; a cell is made when first asked for and keeps its address. Only class entries
    // have one, so most places stay empty.
    std::vector<std::unique_ptr<Variant>> FClassCells;
    // The place the view found a definition last: a symbol table asks about one host routine again
    // and again while a loop calls it; each engine's view keeps its own (lists are shared).
    mutable int FLastFound = -1;
};
