#pragma once
#include <gtest/gtest.h>

#include "script/engine/DeclarationLists.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"

// The process-wide registries as the start-up steps make them, fresh for each test.
class HostFixture : public ::testing::Test {
protected:
    HostFixture() {
        InitEngineBase();
        InitTypeAliases();
        InitDeclarationLists();
        InitDefinitionList();
    }
    ~HostFixture() override {
        FinishDefinitionList();
        FinishDeclarationLists();
        FinishTypeAliases();
        FinishEngineBase();
    }
    TVOVDefinitionList& List() { return *DefinitionList; }
    // A top-level routine of our own framework.
    TVOVMethodDefinition* RegisterAdapted(const std::string& header, const TVOVTypedAdaptor& adaptor) {
        return DefinitionList->AddAdaptedMethod(header, adaptor, nullptr, nullptr, true);
    }
};
