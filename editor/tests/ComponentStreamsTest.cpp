// A component as a stream of its own, and a component replaced by the components of a stream.
#include <gtest/gtest.h>

#include <string>

#include "SampleSettings.h"
#include "editor/StreamUtils.h"
#include "framework/core/MemoryStream.h"

namespace {

using namespace std::string_literals;

class ComponentStreams : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClass(&TSampleSettings::StaticClass());
        FForm.SetName("Form1");
        // The form is passed as owner to both components, so a ComponentCount of 2 after a
        // replacement shows that the old one is gone and no half-made one remains.
        FSettings = new TSampleSettings(&FForm);
        FSettings->SetName("Settings1");
        FSettings->TabWidth = 4;
        (new TComponent(&FForm))->SetName("Other");
    }

    std::string Stored() {
        TMemoryStream stream;
        ComponentToStream(FSettings, stream);
        return std::string(stream.Bytes());
    }

    static void Fill(TMemoryStream& stream, const std::string& bytes) {
        stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        // Writing leaves the position behind the last byte, so a reader would find nothing without
        // going back to 0.
        stream.SetPosition(0);
    }

    TComponent FForm{nullptr};
    TSampleSettings* FSettings = nullptr;
};

TEST_F(ComponentStreams, ComponentIsReplacedByTheOneItsStreamHolds) {
    const std::string bytes = Stored();
    // The thirty bytes are the signature, then the class name and the component name, both behind
    // a length byte: 4 + 1 + 15 + 1 + 9.
    EXPECT_EQ(bytes.substr(0, 30), "TPF0\x0fTSampleSettings\x09Settings1"s);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\x00\x00\x00"s);  // its properties, its children, the list

    for (const std::string& stored : {bytes, bytes.substr(0, bytes.size() - 1)}) {  // also without the list's end
        // A value other than the stored 4, so that the 4 expected below must come from the stream.
        FSettings->TabWidth = 9;
        TMemoryStream stream;
        Fill(stream, stored);
        const std::vector<TComponent*> made = StreamToComponent(stream, FSettings);
        ASSERT_EQ(made.size(), 1u);
        // The old component has been replaced, so the second round must go on with the new
        // pointer.
        FSettings = dynamic_cast<TSampleSettings*>(made[0]);
        ASSERT_NE(FSettings, nullptr);
        EXPECT_EQ(FSettings->Name(), "Settings1");
        EXPECT_EQ(FSettings->TabWidth, 4);
        EXPECT_EQ(FSettings->Owner(), &FForm);
        EXPECT_EQ(FForm.ComponentCount(), 2);
    }
}

TEST_F(ComponentStreams, FailedReplacementKeepsTheComponentAndItsName) {
    const std::string bytes = Stored();
    // One stream stops halfway; the other has its full length but a wrong fourth byte in the
    // signature.
    for (const std::string& damaged : {bytes.substr(0, bytes.size() / 2), "TPF1"s + bytes.substr(4)}) {
        TMemoryStream stream;
        Fill(stream, damaged);
        EXPECT_TRUE(StreamToComponent(stream, FSettings).empty());
        EXPECT_EQ(FForm.FindComponent("Settings1"), FSettings);
        EXPECT_EQ(FForm.ComponentCount(), 2);
        EXPECT_EQ(FSettings->TabWidth, 4);
    }
}

}  // namespace
