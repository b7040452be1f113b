#include <gtest/gtest.h>

#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"
#include "script/host/HostStartup.h"

namespace {

class HostStartup : public ::testing::Test {
protected:
    HostStartup() {
        InitEngineBase();
        InitHostDefinitions();
    }
    ~HostStartup() override {
        FinishHostDefinitions();
        FinishEngineBase();
    }
    int RecordFields(const std::string& record) const {
        const TVOVDefinition* owner = DefinitionList->FindClassDefByName(record);
        int n = 0;
        for (int i = 0; i < DefinitionList->Count(); ++i) {
            const TVOVDefinition* d = DefinitionList->GetRecord(i);
            if (d && d->Kind == dkRecordField && d->Owner == owner) ++n;
        }
        return n;
    }
};

}  // namespace

TEST_F(HostStartup, RecordsAliasesInterfaceAndConstantsArePresent) {
    EXPECT_EQ(RecordFields("TGUID"), 11);
    EXPECT_EQ(RecordFields("TPoint"), 2);
    EXPECT_EQ(RecordFields("TRect"), 4);
    EXPECT_EQ(DefinitionList->FindClassDefByName("TRect")->RecordSize, 16);
    EXPECT_EQ(FindTypeAlias("dword", true), "Cardinal");
    EXPECT_EQ(FindTypeAlias("dword", false), "");
    EXPECT_EQ(FindTypeAlias("TCLSID", false), "TGUID");
    EXPECT_EQ(FindTypeAlias("HRESULT", false), "INTEGER");
    const TVOVMethodDefinition* release = DefinitionList->FindMethod("IUnknown", "_Release");
    ASSERT_NE(release, nullptr);
    EXPECT_EQ(release->IntfMethodIndex, 3);
    const TVOVMethodDefinition* query = DefinitionList->FindMethod("IUnknown", "QueryInterface");
    EXPECT_EQ(query->ParamSizes[0], 16);
    EXPECT_EQ(query->ParamTypes[2], typeINTEGER);
    EXPECT_EQ(DefinitionList->Lookup("E_NOTIMPL", dkConstant, nullptr)->Value.VInteger,
              static_cast<std::int32_t>(0x80004001u));
    EXPECT_EQ(DefinitionList->Lookup("varInt64", dkConstant, nullptr)->Value.VInteger, 20);
    EXPECT_EQ(DefinitionList->Lookup("null", dkConstant, nullptr)->Value.Type(), varEmpty);
}
