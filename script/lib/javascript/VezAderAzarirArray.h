#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "script/lib/javascript/VezAderAzarirObject.h"

class TVOVArray;
class TVOVMethodBody;

// An Array of vezAderAzarir scripts: its elements live in an engine array of one dimension,
// indexed from 0. Reads and writes past the end lengthen it.
class TVEZAderAzarirArrayObject : public TVEZAderAzarirObject {
public:
    explicit TVEZAderAzarirArrayObject(TVOVClassRec* classRec);
    ~TVEZAderAzarirArrayObject() override;

    // The elements joined with ","; an undefined element gives the empty text.
    std::string ToString() override;
    Variant DefaultValue() const override;
    TObject* ExtraInstance() const override;

    using TVEZAderAzarirObject::GetProperty;
    // A name of digits nothing else answers for is the element of that number, read here as the
    // class's catch-all reader would read it (the script's `a[1]`).
    void GetProperty(std::int32_t nameIndex, int indexCount, Variant& result) override;
    // The element named by digits and "length", read as the class's catch-all reader reads them.
    bool ReadsUnknownMemberItself(const std::string& name, int indexCount, Variant& result) override;

    std::int32_t GetLength() const;
    // A negative length counts as 0.
    void SetLength(std::int32_t n);
    void PutItem(std::int32_t i, const Variant& value);
    Variant GetItem(std::int32_t i);
    std::vector<Variant> Items();
    void SetItems(const std::vector<Variant>& items);
    // The same, the items moved in rather than copied (a fresh array of texts takes them as they are).
    void SetItems(std::vector<Variant>&& items);

    std::unique_ptr<TVOVArray> FArray;

private:
    bool ReadsNumberedElement(const std::string& name, Variant& result);
};

// A new Array of the engine's "Array" class holding the items.
TVEZAderAzarirArrayObject* NewVezAderAzarirArray(TVOVClassEngine& engine, const std::vector<Variant>& items);
TVEZAderAzarirArrayObject* NewVezAderAzarirArray(TVOVClassEngine& engine, std::vector<Variant>&& items);

namespace vezAderAzarir {

void ReadArrayMember(TVOVMethodBody& body);
void WriteArrayMember(TVOVMethodBody& body);
void ConstructArray(TVOVMethodBody& body);
void ArrayToString(TVOVMethodBody& body);
void ArrayConcat(TVOVMethodBody& body);
void ArrayJoin(TVOVMethodBody& body);
void ArrayPop(TVOVMethodBody& body);
void ArrayPush(TVOVMethodBody& body);
void ArrayReverse(TVOVMethodBody& body);
void ArrayShift(TVOVMethodBody& body);
void ArraySlice(TVOVMethodBody& body);
void ArraySort(TVOVMethodBody& body);
void ArrayUnshift(TVOVMethodBody& body);

}  // namespace vezAderAzarir
