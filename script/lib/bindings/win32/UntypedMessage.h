#pragma once
#include <cstdint>

#include "framework/ui/Messages.h"
#include "script/engine/TypedAdaptor.h"

// An untyped message: a script passes the message number in an integer variable, which gets the
// message's result back.
inline TMessage MessageOf(TVOVUntyped message) {
    if (message.NativeType != typeINTEGER) AdaptorIncompatibleTypes();
    TMessage m{};
    m.Msg = static_cast<UINT>(*static_cast<std::int32_t*>(message.Address));
    return m;
}
inline void AnswerMessage(TVOVUntyped message, const TMessage& m) {
    *static_cast<std::int32_t*>(message.Address) = static_cast<std::int32_t>(m.Result);
}

template <class T>
void DefaultHandlerOf(T* self, TVOVUntyped message) {
    TMessage m = MessageOf(message);
    self->DefaultHandler(m);
    AnswerMessage(message, m);
}
