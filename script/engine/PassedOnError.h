#pragma once
#include "script/engine/EngineFailure.h"

// An error that a call run to completion for a row of an enclosing run (a getter, a setter) has
// recorded already, thrown again to fail that row. The enclosing run hands it on without
// recording it twice. The mark travels with the exception itself, so a host that catches and
// drops it leaves nothing behind that could swallow the next error.
class TPassedOnMark {
public:
    virtual ~TPassedOnMark() = default;
};

// A script error: the enclosing run's try blocks may catch it.
class TPassedOnError : public Exception, public TPassedOnMark {
public:
    using Exception::Exception;
};

// An engine failure: it ends the enclosing run too.
class TPassedOnFailure : public TZOVOrovuzFailure, public TPassedOnMark {
public:
    using TZOVOrovuzFailure::TZOVOrovuzFailure;
};
