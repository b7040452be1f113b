/*
 * Pins the engine's type and operation numbers and the tables indexed by them: names, sizes,
 * result types of mixed operands, permitted assignments and operator symbols. InitEngineBase runs
 * once before the first test of the suite, and the tests then only query the tables, so their
 * order does not matter. Most expectations are literal numbers, so a shifted entry shows up here.
 */
#include <gtest/gtest.h>

#include "script/engine/Operations.h"
#include "script/engine/TypeTables.h"

namespace {

class TypeTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitEngineBase(); }
};

TEST_F(TypeTables, TypeNamesSizesAndValues) {
    EXPECT_EQ(VOVTypes.Count(), 40);
    EXPECT_EQ(VOVTypes.GetTypeID("integer"), 8);
    EXPECT_EQ(VOVTypes.GetTypeID("Foo"), -1);
    EXPECT_EQ(VOVTypes.GetSize(17), 460);
    EXPECT_EQ(VOVTypes.GetSize(typePOINTER), 8);  // a pointer in this program
    EXPECT_EQ(VOVTypes.GetSize(typeTVarRec), 16);
    EXPECT_EQ(VOVKinds.size(), 12u);
    EXPECT_EQ(VOVKinds[11], "HINTF");
    // A varByte value answers typeVARIANT, although typeBYTE exists as a type.
    EXPECT_EQ(GetVOVType(Variant::Typed(varByte, 1)), typeVARIANT);
    EXPECT_EQ(GetVOVType(Variant("s")), typeSTRING);
    EXPECT_TRUE(InTypeSet(typeSET, SupportedVovTypes));
    EXPECT_FALSE(InTypeSet(typeEXTENDED, SupportedVovTypes));
    // A number outside the set must answer false, not fail.
    EXPECT_FALSE(InTypeSet(40, SupportedVovTypes));
}

TEST_F(TypeTables, OperationsAreNumberedByTheirNames) {
    EXPECT_EQ(VOVOperators.size(), 225u);
    const std::pair<std::int32_t, const char*> named[] = {
        {OP_HALT, "HALT"},       {OP_PLUS, "+"},         {OP_GE, ">="},
        {OP_LE_EX, "<=(ex)"},        {OP_VBARRAYS_OFF, "VBARRAYS OFF"}, {FOP_INC1, "INC(FOP 1)"},
        {FOP_PLUS_STRING2, "+(FOP STRING 2)"}, {FOP_NE_DOUBLE2, "<>(FOP DOUBLE 2)"},
        {FOP_LOGICAL_NOT2, "NOT_LOGICAL(FOP 2)"}, {FOP_CALL, "CALL(FOP)"}, {FOP_NE2, "<>(FOP 2)"}, {OP_ON_USES, "ON USES"},
    };
    for (const auto& [op, name] : named) EXPECT_EQ(GetOperName(op), name) << op;
    // Numbers run downwards, so an operation inserted in the middle moves the later ones and
    // breaks these literals.
    const std::pair<std::int32_t, std::int32_t> numbers[] = {
        {OP_HALT, -3}, {OP_RET_OPERATOR, -52}, {OP_ASSIGN, -66}, {OP_GE, -107}, {OP_VBARRAYS_OFF, -124},
        {FOP_PLUS_STRING2, -132}, {FOP_NE_DOUBLE2, -170}, {FOP_ASSIGN, -197}, {FOP_CALL, -203}, {OP_ON_USES, -224},
    };
    for (const auto& [op, number] : numbers) EXPECT_EQ(op, number) << GetOperName(op);
    EXPECT_EQ(VOVOperators[0], "SEPARATOR");
    // Index 0 holds a name, yet the lookup refuses it. The last of the 225 names belongs to -224,
    // which makes -225 the first number past the end.
    EXPECT_EQ(GetOperName(OP_SEPARATOR), "UNKNOWN");
    EXPECT_EQ(GetOperName(-225), "UNKNOWN");
    EXPECT_TRUE(IsEmittedOperation(OP_ON_USES));
    EXPECT_FALSE(IsEmittedOperation(FOP_INC1));
}

TEST_F(TypeTables, ResultMatrixIsSymmetricAndGuarded) {
    const struct {
        std::int32_t A, B, Result;
    } cases[] = {
        {typeINTEGER, typeCARDINAL, typeINTEGER}, {typeWORD, typeINT64, typeINT64}, {typeINT64, typeSINGLE, typeSINGLE},
        {typeSINGLE, typeDOUBLE, typeDOUBLE}, {typeDOUBLE, typeCURRENCY, typeCURRENCY}, {typeBYTE, typeSHORTINT, typeINTEGER},
        {typeINTEGER, typeEXTENDED, 0}, {typeINTEGER, typeINTEGER, 0}, {typeSTRING, typeINTEGER, 0},
        {40, typeINTEGER, 0}, {typeINTEGER, 41, 0}, {-3, typeINTEGER, 0},
    };
    // A result of 0 means no entry: that covers equal types (integer with integer), unsupported
    // pairs and ids out of range such as 41 or -3. Both orders are asked because callers may pass
    // the operands either way.
    for (const auto& c : cases) {
        EXPECT_EQ(OPResultType(c.A, c.B), c.Result) << c.A << " " << c.B;
        EXPECT_EQ(OPResultType(c.B, c.A), c.Result) << c.B << " " << c.A;
    }
    // Counting the filled cells catches an entry gained or lost that the cases above do not name.
    int entries = 0;
    for (int a = 1; a <= 40; ++a)
        for (int b = 1; b <= 40; ++b) entries += OPResultType(a, b) != 0;
    EXPECT_EQ(entries, 90);  // 45 pairs, both ways
}

TEST_F(TypeTables, AssignmentMatrix) {
    // Unlike the result matrix, this one depends on the order of its arguments: PCHAR with STRING
    // passes, STRING with PCHAR does not.
    EXPECT_FALSE(AssResultType(typeDOUBLE, typeSMALLINT));
    EXPECT_TRUE(AssResultType(typeDOUBLE, typeSHORTINT));
    EXPECT_TRUE(AssResultType(typePCHAR, typeSTRING));
    EXPECT_FALSE(AssResultType(typeSTRING, typePCHAR));
    EXPECT_TRUE(AssResultType(typePOINTER, typeCLASS));
    EXPECT_TRUE(AssResultType(typeSMALLINT, typeINT64));
    EXPECT_FALSE(AssResultType(40, typeINTEGER));
}

TEST_F(TypeTables, OperatorSymbols) {
    EXPECT_EQ(OverloadableOperators.GetOp(OverloadableOperators.IndexOf("+")), OP_PLUS);
    EXPECT_EQ(OverloadableOperators.GetOp(OverloadableOperators.IndexOf("-")), OP_MINUS);
    // Unary and binary minus share one symbol, so looking up "-" gives OP_MINUS, while the unary
    // number still maps back to "-".
    EXPECT_EQ(OverloadableOperators.GetName(OP_UNARY_MINUS), "-");
    EXPECT_EQ(RelationalOperators.GetOp(RelationalOperators.IndexOf("!==")), OP_NI);
    EXPECT_EQ(RelationalOperators.IndexOf("+"), -1);
}

}  // namespace
