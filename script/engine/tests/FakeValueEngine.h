#pragma once
#include <memory>
#include <string>
#include <vector>

#include "script/engine/ScriptObject.h"

// A stand-in engine for the value conversions: it keeps its objects, knows their kinds, boxes
// primitives into small objects that keep their value, and wraps nothing.
class TFakeObject : public TZOVOrovuzObject {
public:
    TFakeObject(TVOVValueEngine* engine, TVOVObjectKind kind) : TZOVOrovuzObject(engine), Kind(kind) {}
    Variant DefaultValue() const override { return Primitive; }
    void SetDefaultValue(const Variant& value) override { Primitive = value; }
    // Prints its primitive, or its parts between braces.
    std::string ToString() override;
    TZOVOrovuzObject* Duplicate() override;

    TVOVObjectKind Kind;
    Variant Primitive;
    std::vector<Variant> Parts;
};

class TFakeValueEngine : public TVOVValueEngine {
public:
    TVOVObjectKind KindOf(const TZOVOrovuzObject& object) const override {
        return static_cast<const TFakeObject&>(object).Kind;
    }
    TZOVOrovuzObject* Box(TVOVObjectKind kind, const Variant& primitive) override;
    TZOVOrovuzObject* WrapInstance(TObject*) override { return nullptr; }
    TZOVOrovuzObject* WrapClass(TClass) override { return nullptr; }
    TZOVOrovuzObject* CreateAutomationHolder(const Variant& dispatch) override;

    TFakeObject* Make(TVOVObjectKind kind, const Variant& primitive = Variant());
    void Destroy(TFakeObject* object);

    bool CanBox = true;
    std::vector<std::unique_ptr<TFakeObject>> Objects;
};
