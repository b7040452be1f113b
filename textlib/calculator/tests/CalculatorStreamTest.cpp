// A calculator in a stored description: created by class name, its properties and list lines set,
// its error event bound to the owner's method by name, and written back to the same text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CalcFixture.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/Properties.h"
#include "framework/core/StringStream.h"
#include "textlib/calculator/CalcErrors.h"

namespace {

// A form-like owner whose published method handles the calculator's errors.
class TCalcHost : public TComponent {
    TESS_CLASS(TCalcHost)
public:
    using TComponent::TComponent;

    // Notes who failed and why, then lets KeepHandled decide whether the exception counts as dealt
    // with.
    void CalcError(TObject* Sender, Exception& E, bool& Handled) {
        LastSender = Sender;
        LastMessage = E.Message();
        Handled = KeepHandled;
    }

    TObject* LastSender = nullptr;
    std::string LastMessage;
    bool KeepHandled = true;
};

}  // namespace

const TClassInfo& TCalcHost::StaticClass() {
    // This entry ties the text "CalcError" to the member function, which lets the stored line
    // OnError = CalcError find its handler.
    static const TMethodEntry methods[] = {PublishedMethod<&TCalcHost::CalcError>("CalcError")};
    static const TClassInfo info = ClassInfoOf<TCalcHost>("TCalcHost", &TComponent::StaticClass(), {}, methods);
    return info;
}

namespace {

// AutoStart stands before Expression and the variables after it, so evaluating as soon as the
// expression is set would happen before x exists. The line 'a b=1' has a blank in its name and
// must be dropped.
const std::string StoredText =
    "object Host: TCalcHost\r\n"
    "  object cal: TCalculator\r\n"
    "    AutoStart = True\r\n"
    "    Expression = '2*x+1'\r\n"
    "    OnError = CalcError\r\n"
    "    Variables.Strings = (\r\n"
    "      'x=20'\r\n"
    "      'a b=1')\r\n"
    "    UserFuncNames.Strings = (\r\n"
    "      'f=1,2')\r\n"
    "    AsHexLen = 4\r\n"
    "  end\r\n"
    "end\r\n";

// Converts the text to the binary form and lets the stream create the root by its class name. The
// caller owns the root, which in turn holds the calculator.
std::unique_ptr<TComponent> ReadText(const std::string& text) {
    TStringStream source(text);
    TMemoryStream binary;
    ObjectTextToBinary(source, binary);
    // Writing leaves the position at the end, so it must go back to the start before reading.
    binary.SetPosition(0);
    return std::unique_ptr<TComponent>(binary.ReadComponent(nullptr));
}

// The reverse of ReadText, going through the same binary form.
std::string WriteText(TComponent* root) {
    TMemoryStream binary;
    binary.WriteComponent(root);
    binary.SetPosition(0);
    TStringStream text;
    ObjectBinaryToText(binary, text);
    return text.DataString();
}

class CalculatorStream : public CalcFixture {
protected:
    static void SetUpTestSuite() {
        // This function hides the one of the base fixture, so the add-ins are registered only if
        // it is called here. The two class registrations after it let the reader create objects
        // from the names in the text.
        CalcFixture::SetUpTestSuite();
        RegisterCalculatorClasses();
        RegisterClass(&TCalcHost::StaticClass());
    }
};

TEST_F(CalculatorStream, StoredDescriptionCreatesTheCalculatorAndWritesItBack) {
    // Reading neither evaluates (AutoStart comes before the expression) nor refuses "a b" aloud.
    std::unique_ptr<TComponent> root = ReadText(StoredText);
    auto* host = dynamic_cast<TCalcHost*>(root.get());
    ASSERT_NE(host, nullptr);
    auto* cal = dynamic_cast<TCalculator*>(host->FindComponent("cal"));
    ASSERT_NE(cal, nullptr);
    EXPECT_TRUE(cal->AutoStart());
    EXPECT_EQ(cal->Expression(), "2*x+1");
    // Still 0 and not 41, which shows that loading did not evaluate the expression.
    EXPECT_EQ(cal->Answer(), 0);
    EXPECT_EQ(LinesOf(cal->Variables()), (std::vector<std::string>{"x=20"}));
    EXPECT_EQ(LinesOf(cal->UserFuncNames()), (std::vector<std::string>{"f=1,2"}));
    EXPECT_EQ(cal->AsHexLen(), 4);
    // The event must be bound to the host object that was just read.
    EXPECT_EQ(cal->OnError.Data(), host);

    cal->Execute();
    EXPECT_EQ(cal->Answer(), 41);
    // 2 * 20 + 1 is 41, hexadecimal 29, padded with zeros to the AsHexLen of 4.
    EXPECT_EQ(cal->GetAnswerAsHex(), "0029");

    // The event bound by name receives the failure and keeps it from propagating.
    cal->SetExpression("2+");
    // No Execute call is needed: with AutoStart on and loading over, setting the expression
    // evaluates it.
    EXPECT_EQ(host->LastSender, cal);
    EXPECT_EQ(host->LastMessage, ENoValueAfterMark().Message());
    // The failure resets the earlier answer of 41.
    EXPECT_EQ(cal->Answer(), 0);

    // Setting a valid expression evaluates again, so the text written below holds Answer = 41.0.
    // It also lacks the refused variable line.
    cal->SetExpression("2*x+1");
    EXPECT_EQ(WriteText(host),
              "object Host: TCalcHost\r\n"
              "  object cal: TCalculator\r\n"
              "    AutoStart = True\r\n"
              "    Answer = 41.0\r\n"
              "    Expression = '2*x+1'\r\n"
              "    OnError = CalcError\r\n"
              "    Variables.Strings = (\r\n"
              "      'x=20')\r\n"
              "    UserFuncNames.Strings = (\r\n"
              "      'f=1,2')\r\n"
              "    AsHexLen = 4\r\n"
              "  end\r\n"
              "end\r\n");
}

TEST_F(CalculatorStream, DefaultsAreNotStoredAndPropertiesArePublishedInOrder) {
    TCalculator fresh(nullptr);
    fresh.SetName("cal");
    // A calculator that differs from its defaults in nothing but its name writes no property
    // lines.
    EXPECT_EQ(WriteText(&fresh), "object cal: TCalculator\r\nend\r\n");

    std::vector<std::string> names;
    // Name and Tag are skipped, leaving the calculator's own properties for the comparison.
    for (const TPropInfo* prop : GetPropList(&TCalculator::StaticClass()))
        if (prop->Name != std::string("Name") && prop->Name != std::string("Tag")) names.push_back(prop->Name);
    // The order matters as well as the names, since the written text lists properties in this
    // sequence.
    EXPECT_EQ(names, (std::vector<std::string>{"OnFunction", "AutoStart", "Answer", "Expression", "OnError", "Variables",
                                               "UserFuncNames", "OnTrace", "AsHexLen", "OnCalculate"}));
    // Class names are looked up without regard to case.
    EXPECT_EQ(GetClass("tcalculator"), &TCalculator::StaticClass());
}

}  // namespace
