// The rows that open and close run-time scopes: namespaces in use and with blocks.
#include <vector>

#include "script/engine/Code.h"
#include "script/engine/Operations.h"

void TVOVCode::FillScopeHandlers() {
    const std::pair<std::int32_t, THandler> handlers[] = {
        {OP_USE_NAMESPACE, &TVOVCode::OperUseNamespace},
        {OP_END_OF_NAMESPACE, &TVOVCode::OperEndOfNamespace},
        {OP_BEGIN_WITH, &TVOVCode::OperBeginWith},
        {OP_END_WITH, &TVOVCode::OperEndWith},
        {OP_EVAL_WITH, &TVOVCode::OperEvalWith},
    };
    // Handlers are found by the negated operation code, so these codes must not be positive: a
    // positive one would become a huge index here.
    for (const auto& [op, handler] : handlers) FHandlers[static_cast<std::size_t>(-op)] = handler;
}

// A namespace already anywhere on the stack is not pushed again; the stack counts its items from
// 1.
void TVOVCode::OperUseNamespace() {
    const TVOVStackItem id = CurrentRow().Arg1;
    bool present = false;
    for (int i = 1; i <= NamespaceStack.Count() && !present; ++i) present = NamespaceStack.GetItem(i) == id;
    if (!present) NamespaceStack.Push(id);
    ++N;
}

// Takes out the namespace wherever it lies: all items are popped, the others kept and pushed back
// in reverse. With 5, 7, 9 on the stack and 7 to end, 9 and 5 are kept, then 5 and 9 return in
// their old order.
void TVOVCode::OperEndOfNamespace() {
    const TVOVStackItem id = CurrentRow().Arg1;
    std::vector<TVOVStackItem> kept;
    while (NamespaceStack.Count() > 0) {
        const TVOVStackItem item = NamespaceStack.Pop();
        if (item != id) kept.push_back(item);
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) NamespaceStack.Push(*it);
    ++N;
}

void TVOVCode::OperBeginWith() {
    // A run of BEGIN WITH rows opens all its scopes in one step.
    do {
        WithStack.Push(TVOVStackItem(CurrentRow().Arg1));
        // N moves on before the test, so the limit by Card is checked before CurrentRow reads the
        // next row.
        ++N;
    } while (N <= Card && CurrentRow().Op == OP_BEGIN_WITH);
}

void TVOVCode::OperEndWith() {
    do {
        // An END WITH row on an empty stack is passed over without an error.
        if (WithStack.Count() > 0) WithStack.Pop();
        ++N;
    } while (N <= Card && CurrentRow().Op == OP_END_WITH);
}
