/*
 * Assigns every script operation its numeric code and keeps the matching display names. The codes
 * are plain global variables that start at zero and get their values when InitOperations walks one
 * table of name and variable pairs, giving each row the negative of its position. The same walk
 * fills VOVOperators, so a negated code is also the index of its name, which GetOperName relies
 * on. InitOperations must run before anything reads a code: TVOVCode::FillOperatorHandlers, for
 * one, uses the negated codes as indexes into FHandlers, and with all codes still zero every
 * handler would land in slot 0.
 */
#include "script/engine/Operations.h"

namespace {

// Ties a display name to the global that receives the code. The code itself is not stored here,
// because it follows from the row's position in the table.
struct TVOVOperationName {
    const char* Name;
    // Points at a global and owns nothing. The table is const but the pointee is not, which is
    // what lets InitOperations write through it. It is dereferenced without a check, so every row
    // needs a real variable.
    std::int32_t* Variable;
};

}  // namespace

// First in the table, so its code stays 0 even after InitOperations. The operator rows use 0 as
// "no fast-form family" (FinishRowStored skips SetFOP for it), so an operation that requests a
// fast form must not take this first place.
std::int32_t OP_SEPARATOR;
std::int32_t OP_NOP;
std::int32_t OP_SKIP;
std::int32_t OP_HALT;
std::int32_t OP_HALT_OR_NOP;
std::int32_t OP_PRINT;
std::int32_t OP_PRINT_HTML;
std::int32_t OP_GO;
std::int32_t OP_GO_FALSE;
std::int32_t OP_GO_FALSE_EX;
std::int32_t OP_GO_TRUE;
std::int32_t OP_GO_TRUE_EX;
std::int32_t OP_SET_LABEL;
std::int32_t OP_CREATE_ARRAY;
std::int32_t OP_CREATE_DYNAMIC_ARRAY_TYPE;
std::int32_t OP_GET_FIELD;
std::int32_t OP_DO_NOT_DESTROY;
std::int32_t OP_CREATE_OBJECT;
std::int32_t OP_CREATE_RESULT;
std::int32_t OP_CHECK_CLASS;
std::int32_t OP_SET_TYPE;
std::int32_t OP_DESTROY_HOST;
std::int32_t OP_DESTROY_OBJECT;
std::int32_t OP_DESTROY_LOCAL_VAR;
std::int32_t OP_DESTROY_INTF;
std::int32_t OP_RELEASE;
// ReadOperands compares the preceding row's Op with this code and calls LendReadBox when they
// match, so an operator row behaves differently right after a reference is created.
std::int32_t OP_CREATE_REF;
std::int32_t OP_USE_NAMESPACE;
std::int32_t OP_END_OF_NAMESPACE;
std::int32_t OP_BEGIN_WITH;
std::int32_t OP_END_WITH;
std::int32_t OP_EVAL_WITH;
std::int32_t OP_IN;
std::int32_t OP_IN_SET;
std::int32_t OP_INSTANCEOF;
std::int32_t OP_TYPEOF;
std::int32_t OP_GET_NEXT_PROP;
std::int32_t OP_SAVE_RESULT;
std::int32_t OP_GET_ANCESTOR_NAME;
std::int32_t OP_PUSH;
std::int32_t OP_PUT_PROPERTY;
std::int32_t OP_CALL;
std::int32_t OP_CALL_CONSTRUCTOR;
std::int32_t OP_TYPE_CAST;
std::int32_t OP_RET;
std::int32_t OP_EXIT0;
std::int32_t OP_EXIT;
std::int32_t OP_RETURN;
std::int32_t OP_GET_PARAM_COUNT;
std::int32_t OP_GET_PARAM;
std::int32_t OP_GET_PUBLISHED_PROPERTY;
std::int32_t OP_PUT_PUBLISHED_PROPERTY;
std::int32_t OP_RET_OPERATOR;
std::int32_t OP_GET_ITEM;
std::int32_t OP_PUT_ITEM;
std::int32_t OP_GET_ITEM_EX;
std::int32_t OP_PUT_ITEM_EX;
std::int32_t OP_GET_STRING_ELEMENT;
std::int32_t OP_PUT_STRING_ELEMENT;
std::int32_t OP_FINALLY;
std::int32_t OP_CATCH;
std::int32_t OP_TRY_ON;
std::int32_t OP_TRY_OFF;
std::int32_t OP_THROW;
std::int32_t OP_DISCARD_ERROR;
std::int32_t OP_EXIT_ON_ERROR;
std::int32_t OP_ASSIGN;
std::int32_t OP_ASSIGN_ADDRESS;
std::int32_t OP_GET_TERMINAL;
std::int32_t OP_ASSIGN_RESULT;
// OperAnd passes both operands to VarBinaryOp as they are and requests a fast form with this code
// as the family. It does not consult the row's AltID, unlike OperPlus and the other handlers that
// start with HandsOverToOperator.
std::int32_t OP_AND;
std::int32_t OP_OR;
std::int32_t OP_XOR;
std::int32_t OP_NOT;
std::int32_t OP_LEFT_SHIFT;
std::int32_t OP_LEFT_SHIFT_EX;
std::int32_t OP_RIGHT_SHIFT;
std::int32_t OP_RIGHT_SHIFT_EX;
// Both operands go through VarToInteger and then _Shr, while the EX form first looks for an
// op_UnsignedRightShift overload and converts with Number.
std::int32_t OP_UNSIGNED_RIGHT_SHIFT;
std::int32_t OP_UNSIGNED_RIGHT_SHIFT_EX;
// Does more than add numbers: two arrays are combined by AddSets, with no fast form requested.
// With Optimization on, integer operands involving a member reference are added in 64 bits, so
// 2147483647 + 1 is stored as the double 2147483648 instead of wrapping.
std::int32_t OP_PLUS;
// The EX handler picks by operand type in a fixed order: a string on either side concatenates, two
// Dates give a plain number, one Date gives a Date, and only then are an op_Addition overload and
// numeric addition tried. A string plus a Date is therefore text. Its fast-form request still
// names OP_PLUS as the family and passes true as the ex flag.
std::int32_t OP_PLUS_EX;
std::int32_t OP_MINUS;
// Two Dates give a number, while a Date on just one side, left or right, gives a Date. Strings
// have no branch of their own here, so they reach Number like other values.
std::int32_t OP_MINUS_EX;
// Finishes with family 0, so this row never asks for a fast form.
std::int32_t OP_UNARY_PLUS;
std::int32_t OP_UNARY_MINUS;
std::int32_t OP_UNARY_MINUS_EX;
// For two arrays this is set intersection, through IntersectSets; otherwise it multiplies.
std::int32_t OP_MULT;
std::int32_t OP_MULT_EX;
std::int32_t OP_DIV;
// The divisor is converted and compared with zero before the op_Division overload is looked up, so
// an object whose numeric value is 0 yields NaN without reaching the overload.
std::int32_t OP_DIV_EX;
// Each operand is turned into an integer before dividing, so a fraction is lost from the operands
// and not just from the quotient.
std::int32_t OP_INT_DIV;
std::int32_t OP_MOD;
std::int32_t OP_MOD_EX;
// Computed in doubles even for integer operands, and finished with family 0, so no fast form is
// requested.
std::int32_t OP_POWER;
// The comparison codes from here to OP_LE_EX get their handlers in FillOperatorHandlers together
// with the arithmetic ones.
std::int32_t OP_LT;
std::int32_t OP_LT_EX;
std::int32_t OP_GT;
std::int32_t OP_GT_EX;
std::int32_t OP_EQ;
std::int32_t OP_EQ_EX;
std::int32_t OP_NE;
std::int32_t OP_NE_EX;
std::int32_t OP_ID;
std::int32_t OP_ID_EX;
std::int32_t OP_NI;
std::int32_t OP_NI_EX;
std::int32_t OP_GE;
std::int32_t OP_GE_EX;
std::int32_t OP_LE;
std::int32_t OP_LE_EX;
std::int32_t OP_TO_INTEGER;
std::int32_t OP_TO_STRING;
std::int32_t OP_TO_BOOLEAN;
std::int32_t OP_DEFINE;
std::int32_t OP_DECLARE_ON;
std::int32_t OP_DECLARE_OFF;
std::int32_t OP_UPCASE_ON;
std::int32_t OP_UPCASE_OFF;
std::int32_t OP_OPTIMIZATION_ON;
std::int32_t OP_OPTIMIZATION_OFF;
std::int32_t OP_JS_OPERS_ON;
std::int32_t OP_JS_OPERS_OFF;
std::int32_t OP_VBARRAYS_ON;
// Marks the lower end of the range IsEmittedOperation accepts; its code is -124. An ordinary
// operation added below its row in the table would fall outside that range.
std::int32_t OP_VBARRAYS_OFF;
// The FOP codes start here at -125 and run down to -223 for FOP_NE2. IsEmittedOperation rejects
// all of them, so their table rows must stay below "VBARRAYS OFF".
std::int32_t FOP_INC1;
std::int32_t FOP_INC2;
std::int32_t FOP_PLUS_INTEGER1;
std::int32_t FOP_PLUS_INTEGER2;
std::int32_t FOP_PLUS_DOUBLE1;
std::int32_t FOP_PLUS_DOUBLE2;
std::int32_t FOP_PLUS_STRING1;
std::int32_t FOP_PLUS_STRING2;
std::int32_t FOP_MINUS_INTEGER1;
std::int32_t FOP_MINUS_INTEGER2;
std::int32_t FOP_MINUS_DOUBLE1;
std::int32_t FOP_MINUS_DOUBLE2;
std::int32_t FOP_MULT_INTEGER1;
std::int32_t FOP_MULT_INTEGER2;
std::int32_t FOP_MULT_DOUBLE1;
std::int32_t FOP_MULT_DOUBLE2;
std::int32_t FOP_DIV_INTEGER1;
std::int32_t FOP_DIV_INTEGER2;
std::int32_t FOP_DIV_DOUBLE1;
std::int32_t FOP_DIV_DOUBLE2;
std::int32_t FOP_MOD1;
std::int32_t FOP_MOD2;
std::int32_t FOP_LT_INTEGER1;
std::int32_t FOP_LT_INTEGER2;
std::int32_t FOP_LT_DOUBLE1;
std::int32_t FOP_LT_DOUBLE2;
std::int32_t FOP_LE_INTEGER1;
std::int32_t FOP_LE_INTEGER2;
std::int32_t FOP_LE_DOUBLE1;
std::int32_t FOP_LE_DOUBLE2;
std::int32_t FOP_GT_INTEGER1;
std::int32_t FOP_GT_INTEGER2;
std::int32_t FOP_GT_DOUBLE1;
std::int32_t FOP_GT_DOUBLE2;
std::int32_t FOP_GE_INTEGER1;
std::int32_t FOP_GE_INTEGER2;
std::int32_t FOP_GE_DOUBLE1;
std::int32_t FOP_GE_DOUBLE2;
std::int32_t FOP_EQ_INTEGER1;
std::int32_t FOP_EQ_INTEGER2;
std::int32_t FOP_EQ_DOUBLE1;
std::int32_t FOP_EQ_DOUBLE2;
std::int32_t FOP_NE_INTEGER1;
std::int32_t FOP_NE_INTEGER2;
std::int32_t FOP_NE_DOUBLE1;
std::int32_t FOP_NE_DOUBLE2;
std::int32_t FOP_BITWISE_AND1;
std::int32_t FOP_BITWISE_AND2;
std::int32_t FOP_BITWISE_OR1;
std::int32_t FOP_BITWISE_OR2;
std::int32_t FOP_BITWISE_XOR1;
std::int32_t FOP_BITWISE_XOR2;
std::int32_t FOP_LOGICAL_AND1;
std::int32_t FOP_LOGICAL_AND2;
std::int32_t FOP_LOGICAL_OR1;
std::int32_t FOP_LOGICAL_OR2;
std::int32_t FOP_LOGICAL_XOR1;
std::int32_t FOP_LOGICAL_XOR2;
std::int32_t FOP_BITWISE_NOT1;
std::int32_t FOP_BITWISE_NOT2;
std::int32_t FOP_LOGICAL_NOT1;
std::int32_t FOP_LOGICAL_NOT2;
std::int32_t FOP_UNARY_MINUS_INTEGER1;
std::int32_t FOP_UNARY_MINUS_INTEGER2;
std::int32_t FOP_UNARY_MINUS_DOUBLE1;
std::int32_t FOP_UNARY_MINUS_DOUBLE2;
std::int32_t FOP_SHL1;
std::int32_t FOP_SHL2;
std::int32_t FOP_SHR1;
std::int32_t FOP_SHR2;
std::int32_t FOP_USHR1;
std::int32_t FOP_USHR2;
std::int32_t FOP_ASSIGN;
std::int32_t FOP_GO_FALSE1;
std::int32_t FOP_GO_FALSE2;
std::int32_t FOP_GO_TRUE1;
std::int32_t FOP_GO_TRUE2;
std::int32_t FOP_PUSH;
std::int32_t FOP_CALL;
std::int32_t FOP_PLUS1;
std::int32_t FOP_PLUS2;
std::int32_t FOP_MINUS1;
std::int32_t FOP_MINUS2;
std::int32_t FOP_MULT1;
std::int32_t FOP_MULT2;
std::int32_t FOP_DIV1;
std::int32_t FOP_DIV2;
std::int32_t FOP_LT1;
std::int32_t FOP_LT2;
std::int32_t FOP_LE1;
std::int32_t FOP_LE2;
std::int32_t FOP_GT1;
std::int32_t FOP_GT2;
std::int32_t FOP_GE1;
std::int32_t FOP_GE2;
std::int32_t FOP_EQ1;
std::int32_t FOP_EQ2;
std::int32_t FOP_NE1;
std::int32_t FOP_NE2;
// Has the last table row, after the FOP codes, and so the code -224. That puts it outside the
// emitted range, which is why IsEmittedOperation tests for it by name.
std::int32_t OP_ON_USES;

namespace {

// Row order defines the codes: "NOP" in position 1 becomes -1, "AND" in position 70 becomes -70,
// "+" in position 80 becomes -80. Inserting or moving a row renumbers the rows after it, so a code
// kept as a bare number would then mean another operation. The order of the variable definitions
// above has no such effect.
const TVOVOperationName kOperationNames[] = {
    {"SEPARATOR", &OP_SEPARATOR},
    {"NOP", &OP_NOP},
    {"SKIP", &OP_SKIP},
    {"HALT", &OP_HALT},
    {"HALT OR NOP", &OP_HALT_OR_NOP},
    {"PRINT", &OP_PRINT},
    {"PRINT HTML", &OP_PRINT_HTML},
    {"GO", &OP_GO},
    {"GO_FALSE", &OP_GO_FALSE},
    {"GO_FALSE(EX)", &OP_GO_FALSE_EX},
    {"GO_TRUE", &OP_GO_TRUE},
    {"GO_TRUE(EX)", &OP_GO_TRUE_EX},
    {"SET LABEL", &OP_SET_LABEL},
    {"CREATE ARRAY", &OP_CREATE_ARRAY},
    {"CREATE DYNAMIC ARRAY TYPE", &OP_CREATE_DYNAMIC_ARRAY_TYPE},
    {"GET FIELD", &OP_GET_FIELD},
    {"DO NOT DESTROY", &OP_DO_NOT_DESTROY},
    {"CREATE OBJECT", &OP_CREATE_OBJECT},
    {"CREATE RESULT", &OP_CREATE_RESULT},
    {"CHECK_CLASS", &OP_CHECK_CLASS},
    {"SET_TYPE", &OP_SET_TYPE},
    {"DESTROY HOST", &OP_DESTROY_HOST},
    {"DESTROY OBJECT", &OP_DESTROY_OBJECT},
    {"DESTROY LOCAL VAR", &OP_DESTROY_LOCAL_VAR},
    {"DESTROY INTF", &OP_DESTROY_INTF},
    {"RELEASE", &OP_RELEASE},
    {"CREATE REF", &OP_CREATE_REF},
    {"USE NAMESPACE", &OP_USE_NAMESPACE},
    {"END OF NAMESPACE", &OP_END_OF_NAMESPACE},
    {"BEGIN WITH", &OP_BEGIN_WITH},
    {"END WITH", &OP_END_WITH},
    {"EVAL WITH", &OP_EVAL_WITH},
    {"IN", &OP_IN},
    {"IN SET", &OP_IN_SET},
    {"INSTANCEOF", &OP_INSTANCEOF},
    {"TYPEOF", &OP_TYPEOF},
    {"GET NEXT PROP", &OP_GET_NEXT_PROP},
    {"SAVE RESULT", &OP_SAVE_RESULT},
    {"GET ANCESTOR NAME", &OP_GET_ANCESTOR_NAME},
    {"PUSH", &OP_PUSH},
    {"PUT PROPERTY", &OP_PUT_PROPERTY},
    {"CALL", &OP_CALL},
    {"CALL CONSTRUCTOR", &OP_CALL_CONSTRUCTOR},
    {"TYPE CAST", &OP_TYPE_CAST},
    {"RET", &OP_RET},
    {"EXIT0", &OP_EXIT0},
    {"EXIT", &OP_EXIT},
    {"RETURN", &OP_RETURN},
    {"GET PARAM COUNT", &OP_GET_PARAM_COUNT},
    {"GET PARAM", &OP_GET_PARAM},
    {"GET PUBLISHED PROPERTY", &OP_GET_PUBLISHED_PROPERTY},
    {"PUT PUBLISHED PROPERTY", &OP_PUT_PUBLISHED_PROPERTY},
    {"RET OPERATOR", &OP_RET_OPERATOR},
    {"GET ITEM", &OP_GET_ITEM},
    {"PUT ITEM", &OP_PUT_ITEM},
    {"GET ITEM(ex)", &OP_GET_ITEM_EX},
    {"PUT ITEM(ex)", &OP_PUT_ITEM_EX},
    {"GET STRING ELEMENT", &OP_GET_STRING_ELEMENT},
    {"PUT STRING ELEMENT", &OP_PUT_STRING_ELEMENT},
    {"FINALLY", &OP_FINALLY},
    {"CATCH", &OP_CATCH},
    {"TRY_ON", &OP_TRY_ON},
    {"TRY_OFF", &OP_TRY_OFF},
    {"THROW", &OP_THROW},
    {"DISCARD ERROR", &OP_DISCARD_ERROR},
    {"EXIT ON ERROR", &OP_EXIT_ON_ERROR},
    {":=", &OP_ASSIGN},
    {"ASSIGN ADDRESS", &OP_ASSIGN_ADDRESS},
    {"GET TERMINAL", &OP_GET_TERMINAL},
    {":=(RES)", &OP_ASSIGN_RESULT},
    {"AND", &OP_AND},
    {"OR", &OP_OR},
    {"XOR", &OP_XOR},
    {"NOT", &OP_NOT},
    {"LEFT SHIFT", &OP_LEFT_SHIFT},
    {"LEFT SHIFT(ex)", &OP_LEFT_SHIFT_EX},
    {"RIGHT SHIFT", &OP_RIGHT_SHIFT},
    {"RIGHT SHIFT(ex)", &OP_RIGHT_SHIFT_EX},
    {"UNSIGNED RIGHT SHIFT", &OP_UNSIGNED_RIGHT_SHIFT},
    {"UNSIGNED RIGHT SHIFT(ex)", &OP_UNSIGNED_RIGHT_SHIFT_EX},
    {"+", &OP_PLUS},
    {"+(ex)", &OP_PLUS_EX},
    {"-", &OP_MINUS},
    {"-(ex)", &OP_MINUS_EX},
    {"+(unary)", &OP_UNARY_PLUS},
    {"-(unary)", &OP_UNARY_MINUS},
    {"-(unary ex)", &OP_UNARY_MINUS_EX},
    {"*", &OP_MULT},
    {"*(ex)", &OP_MULT_EX},
    {"/", &OP_DIV},
    {"/(ex)", &OP_DIV_EX},
    {"DIV", &OP_INT_DIV},
    {"MOD", &OP_MOD},
    {"MOD(ex)", &OP_MOD_EX},
    {"POWER", &OP_POWER},
    {"<", &OP_LT},
    {"<(ex)", &OP_LT_EX},
    {">", &OP_GT},
    {">(ex)", &OP_GT_EX},
    {"=", &OP_EQ},
    {"=(ex)", &OP_EQ_EX},
    {"<>", &OP_NE},
    {"<>(ex)", &OP_NE_EX},
    {"===", &OP_ID},
    {"===(ex)", &OP_ID_EX},
    {"!==", &OP_NI},
    {"!==(ex)", &OP_NI_EX},
    {">=", &OP_GE},
    {">=(ex)", &OP_GE_EX},
    {"<=", &OP_LE},
    {"<=(ex)", &OP_LE_EX},
    {"TO INTEGER", &OP_TO_INTEGER},
    {"TO STRING", &OP_TO_STRING},
    {"TO BOOLEAN", &OP_TO_BOOLEAN},
    {"DEFINE", &OP_DEFINE},
    {"DECLARE ON", &OP_DECLARE_ON},
    {"DECLARE OFF", &OP_DECLARE_OFF},
    {"UPCASE ON", &OP_UPCASE_ON},
    {"UPCASE OFF", &OP_UPCASE_OFF},
    {"OPTIM ON", &OP_OPTIMIZATION_ON},
    {"OPTIM OFF", &OP_OPTIMIZATION_OFF},
    {"JS OPERS ON", &OP_JS_OPERS_ON},
    {"JS OPERS OFF", &OP_JS_OPERS_OFF},
    {"VBARRAYS ON", &OP_VBARRAYS_ON},
    {"VBARRAYS OFF", &OP_VBARRAYS_OFF},
    {"INC(FOP 1)", &FOP_INC1},
    {"INC(FOP 2)", &FOP_INC2},
    {"+(FOP INTEGER 1)", &FOP_PLUS_INTEGER1},
    {"+(FOP INTEGER 2)", &FOP_PLUS_INTEGER2},
    {"+(FOP DOUBLE 1)", &FOP_PLUS_DOUBLE1},
    {"+(FOP DOUBLE 2)", &FOP_PLUS_DOUBLE2},
    {"+(FOP STRING 1)", &FOP_PLUS_STRING1},
    {"+(FOP STRING 2)", &FOP_PLUS_STRING2},
    {"-(FOP INTEGER 1)", &FOP_MINUS_INTEGER1},
    {"-(FOP INTEGER 2)", &FOP_MINUS_INTEGER2},
    {"-(FOP DOUBLE 1)", &FOP_MINUS_DOUBLE1},
    {"-(FOP DOUBLE 2)", &FOP_MINUS_DOUBLE2},
    {"*(FOP INTEGER 1)", &FOP_MULT_INTEGER1},
    {"*(FOP INTEGER 2)", &FOP_MULT_INTEGER2},
    {"*(FOP DOUBLE 1)", &FOP_MULT_DOUBLE1},
    {"*(FOP DOUBLE 2)", &FOP_MULT_DOUBLE2},
    {"/(FOP INTEGER 1)", &FOP_DIV_INTEGER1},
    {"/(FOP INTEGER 2)", &FOP_DIV_INTEGER2},
    {"/(FOP DOUBLE 1)", &FOP_DIV_DOUBLE1},
    {"/(FOP DOUBLE 2)", &FOP_DIV_DOUBLE2},
    {"MOD(FOP 1)", &FOP_MOD1},
    {"MOD(FOP 2)", &FOP_MOD2},
    {"<(FOP INTEGER 1)", &FOP_LT_INTEGER1},
    {"<(FOP INTEGER 2)", &FOP_LT_INTEGER2},
    {"<(FOP DOUBLE 1)", &FOP_LT_DOUBLE1},
    {"<(FOP DOUBLE 2)", &FOP_LT_DOUBLE2},
    {"<=(FOP INTEGER 1)", &FOP_LE_INTEGER1},
    {"<=(FOP INTEGER 2)", &FOP_LE_INTEGER2},
    {"<=(FOP DOUBLE 1)", &FOP_LE_DOUBLE1},
    {"<=(FOP DOUBLE 2)", &FOP_LE_DOUBLE2},
    {">(FOP INTEGER 1)", &FOP_GT_INTEGER1},
    {">(FOP INTEGER 2)", &FOP_GT_INTEGER2},
    {">(FOP DOUBLE 1)", &FOP_GT_DOUBLE1},
    {">(FOP DOUBLE 2)", &FOP_GT_DOUBLE2},
    {">=(FOP INTEGER 1)", &FOP_GE_INTEGER1},
    {">=(FOP INTEGER 2)", &FOP_GE_INTEGER2},
    {">=(FOP DOUBLE 1)", &FOP_GE_DOUBLE1},
    {">=(FOP DOUBLE 2)", &FOP_GE_DOUBLE2},
    {"=(FOP INTEGER 1)", &FOP_EQ_INTEGER1},
    {"=(FOP INTEGER 2)", &FOP_EQ_INTEGER2},
    {"=(FOP DOUBLE 1)", &FOP_EQ_DOUBLE1},
    {"=(FOP DOUBLE 2)", &FOP_EQ_DOUBLE2},
    {"<>(FOP INTEGER 1)", &FOP_NE_INTEGER1},
    {"<>(FOP INTEGER 2)", &FOP_NE_INTEGER2},
    {"<>(FOP DOUBLE 1)", &FOP_NE_DOUBLE1},
    {"<>(FOP DOUBLE 2)", &FOP_NE_DOUBLE2},
    {"AND_BITWISE(FOP 1)", &FOP_BITWISE_AND1},
    {"AND_BITWISE(FOP 2)", &FOP_BITWISE_AND2},
    {"OR_BITWISE(FOP 1)", &FOP_BITWISE_OR1},
    {"OR_BITWISE(FOP 2)", &FOP_BITWISE_OR2},
    {"XOR_BITWISE(FOP 1)", &FOP_BITWISE_XOR1},
    {"XOR_BITWISE(FOP 2)", &FOP_BITWISE_XOR2},
    {"AND_LOGICAL(FOP 1)", &FOP_LOGICAL_AND1},
    {"AND_LOGICAL(FOP 2)", &FOP_LOGICAL_AND2},
    {"OR_LOGICAL(FOP 1)", &FOP_LOGICAL_OR1},
    {"OR_LOGICAL(FOP 2)", &FOP_LOGICAL_OR2},
    {"XOR_LOGICAL(FOP 1)", &FOP_LOGICAL_XOR1},
    {"XOR_LOGICAL(FOP 2)", &FOP_LOGICAL_XOR2},
    {"NOT_BITWISE(FOP 1)", &FOP_BITWISE_NOT1},
    {"NOT_BITWISE(FOP 2)", &FOP_BITWISE_NOT2},
    {"NOT_LOGICAL(FOP 1)", &FOP_LOGICAL_NOT1},
    {"NOT_LOGICAL(FOP 2)", &FOP_LOGICAL_NOT2},
    {"-(unary FOP INTEGER 1)", &FOP_UNARY_MINUS_INTEGER1},
    {"-(unary FOP INTEGER 2)", &FOP_UNARY_MINUS_INTEGER2},
    {"-(unary FOP DOUBLE 1)", &FOP_UNARY_MINUS_DOUBLE1},
    {"-(unary FOP DOUBLE 2)", &FOP_UNARY_MINUS_DOUBLE2},
    {"SHL(FOP 1)", &FOP_SHL1},
    {"SHL(FOP 2)", &FOP_SHL2},
    {"SHR(FOP 1)", &FOP_SHR1},
    {"SHR(FOP 2)", &FOP_SHR2},
    {"USHR(FOP 1)", &FOP_USHR1},
    {"USHR(FOP 2)", &FOP_USHR2},
    {":=(FOP)", &FOP_ASSIGN},
    {"GO_FALSE(FOP 1)", &FOP_GO_FALSE1},
    {"GO_FALSE(FOP 2)", &FOP_GO_FALSE2},
    {"GO_TRUE(FOP 1)", &FOP_GO_TRUE1},
    {"GO_TRUE(FOP 2)", &FOP_GO_TRUE2},
    {"PUSH(FOP)", &FOP_PUSH},
    {"CALL(FOP)", &FOP_CALL},
    {"+(FOP 1)", &FOP_PLUS1},
    {"+(FOP 2)", &FOP_PLUS2},
    {"-(FOP 1)", &FOP_MINUS1},
    {"-(FOP 2)", &FOP_MINUS2},
    {"*(FOP 1)", &FOP_MULT1},
    {"*(FOP 2)", &FOP_MULT2},
    {"/(FOP 1)", &FOP_DIV1},
    {"/(FOP 2)", &FOP_DIV2},
    {"<(FOP 1)", &FOP_LT1},
    {"<(FOP 2)", &FOP_LT2},
    {"<=(FOP 1)", &FOP_LE1},
    {"<=(FOP 2)", &FOP_LE2},
    {">(FOP 1)", &FOP_GT1},
    {">(FOP 2)", &FOP_GT2},
    {">=(FOP 1)", &FOP_GE1},
    {">=(FOP 2)", &FOP_GE2},
    {"=(FOP 1)", &FOP_EQ1},
    {"=(FOP 2)", &FOP_EQ2},
    {"<>(FOP 1)", &FOP_NE1},
    {"<>(FOP 2)", &FOP_NE2},
    {"ON USES", &OP_ON_USES},
};

}  // namespace

// Indexed by the negated code. It is empty until InitOperations runs, and its entries must keep
// the table's order.
std::vector<std::string> VOVOperators;

// Numbers the operations and rebuilds the name list in one pass, so the two cannot drift apart.
// Calling it again gives the same codes.
void InitOperations() {
    // A row added or dropped without changing kOperationCount stops the build. It checks only the
    // length: a variable listed twice would still compile and keep the code of its later row.
    static_assert(std::size(kOperationNames) == kOperationCount);
    // Numbering is taken from the list's size, so it has to start empty. Without this, a second
    // call would give OP_SEPARATOR the code -225 instead of 0.
    VOVOperators.clear();
    // The size is read before the row's name is appended, so it equals the index the name is about
    // to get. Appending first would shift every code by one against its name.
    for (const TVOVOperationName& op : kOperationNames) {
        *op.Variable = -static_cast<std::int32_t>(VOVOperators.size());
        // Copies the text into a string of its own.
        VOVOperators.emplace_back(op.Name);
    }
}

// Turns a code back into its display name, returned as a copy. Numbers outside the table give
// "UNKNOWN" instead of failing, and so does every code before InitOperations has run.
std::string GetOperName(std::int32_t op) {
    // Zero is turned away along with positive numbers, so the name "SEPARATOR" is not returned
    // from here. With 225 names, -224 is the last code accepted and gives "ON USES", while -225
    // gives "UNKNOWN". The size is cast to a signed type so that both sides of the comparison are
    // signed.
    if (op == 0 || op > 0 || -op >= static_cast<std::int32_t>(VOVOperators.size())) return "UNKNOWN";
    // The check above leaves -op between 1 and the last index, so the unchecked subscript stays in
    // bounds.
    return VOVOperators[static_cast<std::size_t>(-op)];
}

// Codes fall as the table goes on, so "at or before VBARRAYS OFF" reads as op >= OP_VBARRAYS_OFF.
// OP_PLUS (-80) passes, FOP_INC1 (-125) does not, and OP_ON_USES (-224) passes only through the
// second test. Zero counts as emitted, being OP_SEPARATOR.
bool IsEmittedOperation(std::int32_t op) { return (op <= 0 && op >= OP_VBARRAYS_OFF) || op == OP_ON_USES; }
