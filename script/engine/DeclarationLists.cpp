/*
 * Collects names without duplicates into two global lists whose order is the order of arrival.
 * Adding works only between InitDeclarationLists and FinishDeclarationLists; outside that span a
 * name is dropped without an error.
 */
#include "script/engine/DeclarationLists.h"

#include <memory>
#include <unordered_set>

#include "framework/core/StringList.h"

namespace {

// A list of names with a set beside it, so that adding stays cheap however long the list grows.
struct TNameListWithSet {
    TStringList List;
    std::unordered_set<std::string> Names;

    void Add(const std::string& name) {
        // The insert reports whether the name was new, so "A", "B", "A" leaves the list as A, B.
        if (Names.insert(name).second) List.Add(name);
    }
};

std::unique_ptr<TNameListWithSet> TheArrayParamMethods;
std::unique_ptr<TNameListWithSet> TheUnresolvedTypes;

}  // namespace

TStringList* ArrayParamMethods = nullptr;
TStringList* UnresolvedTypes = nullptr;

void AddArrayParamMethod(const std::string& name) {
    if (TheArrayParamMethods) TheArrayParamMethods->Add(name);
}

void AddUnresolvedType(const std::string& upperCaseName) {
    if (TheUnresolvedTypes) TheUnresolvedTypes->Add(upperCaseName);
}

void InitDeclarationLists() {
    TheArrayParamMethods = std::make_unique<TNameListWithSet>();
    TheUnresolvedTypes = std::make_unique<TNameListWithSet>();
    // The public pointers look into the owned objects, so another start-up call replaces both
    // lists and leaves earlier copies of these pointers dangling.
    ArrayParamMethods = &TheArrayParamMethods->List;
    UnresolvedTypes = &TheUnresolvedTypes->List;
}

void FinishDeclarationLists() {
    ArrayParamMethods = nullptr;
    UnresolvedTypes = nullptr;
    TheArrayParamMethods.reset();
    TheUnresolvedTypes.reset();
}
