// Reading a list of components into an owner: each made and owned there, references between
// them resolved once all are read, Loaded called on each.
#include <gtest/gtest.h>

#include <vector>

#include "Widget.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Reader.h"
#include "framework/core/Writer.h"

namespace {

TEST(ReadComponentList, MakesEachComponentInTheOwnerAndResolvesReferences) {
    RegisterWidgetClasses();
    TComponent source(nullptr);
    source.SetName("Form1");
    auto* first = new TWidget(&source);
    first->SetName("First");
    auto* second = new TWidget(&source);
    second->SetName("Second");
    first->SetBuddy(second);  // a reference forward, resolved only after both are read
    second->Width = 3;
    TMemoryStream stream;
    {
        TWriter writer(stream);
        writer.WriteSignature();
        writer.SetRoot(&source);
        writer.SetLookupRoot(&source);
        writer.WriteComponent(first);
        writer.WriteComponent(second);
        writer.WriteListEnd();
    }

    TComponent owner(nullptr);
    owner.SetName("Form1");
    std::vector<TComponent*> told;
    stream.SetPosition(0);
    TReader reader(stream);
    reader.ReadComponentList(&owner, nullptr, [&](TComponent* component) { told.push_back(component); });
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(told, (std::vector<TComponent*>{owner.Components(0), owner.Components(1)}));
    auto* readFirst = dynamic_cast<TWidget*>(owner.FindComponent("First"));
    auto* readSecond = dynamic_cast<TWidget*>(owner.FindComponent("Second"));
    ASSERT_TRUE(readFirst && readSecond);
    EXPECT_EQ(readFirst->Buddy, readSecond);
    EXPECT_EQ(readSecond->Width, 3);
    EXPECT_EQ(readFirst->LoadedCalls, 1);
    EXPECT_TRUE(readFirst->BuddyResolvedBeforeLoaded);
}

}  // namespace
