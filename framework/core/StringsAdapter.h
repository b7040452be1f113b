#pragma once
#include "framework/core/Interface.h"

class TStrings;

// Something that mirrors a string list elsewhere (a system list object): the list tells it when
// it starts and stops being the adapter's list.
class IStringsAdapter : public IInterface {
public:
    virtual void ReferenceStrings(TStrings* strings) = 0;
    virtual void ReleaseStrings() = 0;

protected:
    ~IStringsAdapter() = default;
};
