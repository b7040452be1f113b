// Assignments and prefix operators of the vezAderAzarir translator; the binary levels are dezA's.
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lang/vezAderAzarir/VezAderAzarirScanner.h"

// Parses a left-hand side first and lets the token after it decide: a plain assignment, a compound
// one, or a conditional expression that takes the parsed value as its first operand. Tokens that
// can only begin an operand skip this and go straight to the conditional level.
std::int32_t TVezAderAzarirParser::Parse_AssignmentExpression() {
    TNestingGuard guard(*this);
    if (IsSpecial({OP_DESTROY_OBJECT, OP_TYPEOF, ID_LEFT_ROUND_BRACKET, ID_INCREMENT, ID_DECREMENT, OP_PLUS, OP_MINUS,
                   ID_BIT_NOT, ID_LOGICAL_NOT}) ||
        IsWord("void"))
        return Parse_ConditionalExpression(0);
    // Read before the marker row is made, so it is that row's number: with 7 rows so far, start is
    // 8. Parse_CompoundStore receives it to find the target's rows.
    const std::int32_t start = LastCodeLine() + 1;
    // Marks where the target's rows start; the next row replaces it.
    Gen(OP_NOP, 0, 0, 0);
    const bool reduced = IsWord("reduced");
    if (reduced) Call_SCANNER();
    const std::int32_t target = Parse_LeftHandSideExpression();
    // Must be set before the right side is parsed: a function literal there takes its name,
    // position and owner class from it.
    LastTarget = target;
    if (IsCurrText(")") || IsCurrText("]") || IsCurrText(";")) return target;
    if (IsSpecial(OP_ASSIGN)) return Parse_Store(target, reduced);
    if (CurrToken.TokenClass == tcSpecial) {
        // Zero means the token is no compound assignment, as with a binary operator, and parsing
        // goes on below.
        const std::int32_t op = CompoundOperation(CurrToken.ID);
        if (op != 0) return Parse_CompoundStore(target, op, start);
    }
    return Parse_ConditionalExpression(target);
}

std::int32_t TVezAderAzarirParser::ElementReadOperation() const { return OP_GET_ITEM_EX; }

// Inside a routine the target becomes a local unless it belongs to the root namespace. Outside, a
// plain variable becomes a static field of the current class, unless a member of that name is
// found, so a second assignment adds no second field.
void TVezAderAzarirParser::DeclareAssigned(std::int32_t target) {
    if (target < 1) return;  // a host symbol
    if (CurrSubID() != 0) {
        if (GetLevel(target) != SymbolTable->RootNamespaceID()) SymbolTable->SetLocal(target);
        return;
    }
    if (GetKind(target) != KindVAR) return;
    const std::int32_t klass = CurrClassID();
    if (!Scripter->FindMember(klass, GetName(target), true, false).Found)
        Scripter->AddField(klass, target, ModifierBit(modSTATIC));
}

std::int32_t TVezAderAzarirParser::Parse_UnaryExpression(std::int32_t left) {
    // A nonzero left is an operand already parsed by the caller, so no prefix operator can precede
    // it.
    if (left != 0) return Parse_PostfixExpression(left);
    // A parenthesised expression takes members, calls and postfix operators after it.
    if (IsSpecial(ID_LEFT_ROUND_BRACKET)) return Parse_PostfixExpression(0);
    if (!IsSpecial({OP_DESTROY_OBJECT, OP_PLUS, OP_TYPEOF, OP_MINUS})) return TVOVCParser::Parse_UnaryExpression(0);
    const std::int32_t op = CurrToken.ID;
    Call_SCANNER();
    const std::int32_t operand = Parse_PrefixOperand();
    if (op == OP_DESTROY_OBJECT) {
        Gen(OP_DESTROY_OBJECT, operand, 0, 0);
        return operand;
    }
    if (op == OP_TYPEOF) return BinOp(OP_TYPEOF, operand, 0);
    // Shared by "-" and "+": for +7 this gives -7, and the row below turns it back into 7 in the
    // same symbol.
    const std::int32_t value = BinOp(OP_UNARY_MINUS, operand, 0);
    // Negated twice by the script rules: the operand's number.
    if (op == OP_PLUS) Gen(OP_UNARY_MINUS, value, 0, value);
    return value;
}
