#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/Persistent.h"
#include "framework/core/Set.h"
#include "framework/core/TypeInfo.h"

class TReader;
class TWriter;
class TBasicAction;
class IInterface;

enum class TComponentStateFlag {
    csLoading, csReading, csWriting, csDestroying, csDesigning, csAncestor, csUpdating, csFixups,
    csFreeNotification, csInline, csDesignInstance
};
using TComponentState = TSet<TComponentStateFlag>;

enum class TOperation { opInsert, opRemove };

// A name that is not an identifier, or is taken within the owner; an owner that refuses a child.
class EComponentError : public Exception {
public:
    using Exception::Exception;
};

// The object of forms and their parts: it has an owner that frees it, a name unique within that
// owner, the components it owns, and is told when a component it depends on goes away.
//
// A descendant whose destructor needs its owned components gone while it is still whole calls
// DestroyComponents() first; otherwise they are freed by ~TComponent.
class TComponent : public TPersistent {
    TESS_CLASS(TComponent)
public:
    using TCreateArg = TComponent*;
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    // Renames the component: the name must be empty or an identifier, and no other component of
    // the owner may have it (letter case ignored); renaming to its own name in another case is fine.
    virtual void SetName(const std::string& name);

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    void SetComponentIndex(int index);
    // The owned component with this name, letter case ignored; null when none (or for "").
    TComponent* FindComponent(std::string_view name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();
    void Destroying();

    // Asks `component` to call this one's Notification when it is freed (and the other way round).
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    std::int64_t Tag() const { return FTag; }
    void SetTag(std::int64_t tag) { FTag = tag; }
    TComponentState ComponentState() const { return FComponentState; }
    void SetDesigning(bool designing, bool setChildren = true);

    std::string GetNamePath() const override { return FName; }
    TPersistent* GetOwner() const override { return FOwner; }

    // Told when a component is inserted into or removed from this one's owner tree, or a
    // component this one asked for free notification is freed. The base forgets the component
    // and passes the news to every owned component.
    virtual void Notification(TComponent* component, TOperation operation);

    // Streaming: the components stored as children of this one when `root` is written (the base
    // stores its own components when it is the root), who owns and parents them when read.
    virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root);
    virtual TComponent* GetChildOwner() { return nullptr; }
    virtual TComponent* GetChildParent() { return this; }
    virtual void SetChildOrder(TComponent* child, int order);
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* parent);
    virtual void ReadState(TReader& reader);
    virtual void WriteState(TWriter& writer);
    // Called when every component of a stored description has been read and its references
    // resolved; the base ends the loading state.
    virtual void Loaded();
    // Sets csDestroying, unless a destruction already under way has set it.
    virtual void BeforeDestruction();

    // An action asks the component to carry it out or bring it up to date; true when the
    // action handles this component and has done so.
    virtual bool ExecuteAction(TBasicAction* action);
    virtual bool UpdateAction(TBasicAction* action);

    // The system object that stands for this component, if one was attached; ComObject raises
    // EComponentError when there is none.
    IInterface* ComObject() const;
    void* FrameworkComObject() const { return FFrameworkComObject; }
    void SetFrameworkComObject(void* object) { FFrameworkComObject = object; }
    // Leaves the component's life to its system object, if it has one; nothing else here.
    void FreeOnRelease() {}
    // The result code a failed call of the system object reports: E_UNEXPECTED.
    virtual std::int32_t SafeCallException(const Exception* exception, void* exceptAddr);
    // Where a designer placed the component; the framework keeps it and does nothing with it.
    std::int32_t DesignInfo() const { return FDesignInfo; }
    void SetDesignInfo(std::int32_t info) { FDesignInfo = info; }

    // Runs once, right after construction, where the derived class's own virtual operations are
    // whole (a constructor cannot reach them); the reader calls it for every component it
    // makes, code that makes a component calls it through CreateComponent. The base does nothing.
    virtual void AfterConstruction() {}

protected:
    virtual void ValidateRename(TComponent* component, const std::string& currentName, const std::string& newName);
    virtual void ValidateInsert(TComponent* component);
    void SetState(TComponentStateFlag flag, bool on);

private:
    friend class TReader;
    friend class TWriter;
    void Insert(TComponent* component);
    void Remove(TComponent* component);

    TComponent* FOwner = nullptr;
    std::string FName;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    std::int64_t FTag = 0;
    TComponentState FComponentState;
    void* FFrameworkComObject = nullptr;
    std::int32_t FDesignInfo = 0;
};

// Makes a component of class T owned by `owner` and runs its after-construction step.
template <class T, class... Args>
T* CreateComponent(TComponent* owner, Args&&... args) {
    T* component = new T(owner, std::forward<Args>(args)...);
    try {
        component->AfterConstruction();
    } catch (...) {
        delete component;
        throw;
    }
    return component;
}

namespace TypeInfos {
inline constexpr TTypeInfo NativeInt =
    OrdinalTypeInfo(TTypeKind::tkInt64, "NativeInt", TOrdType::otSLong, INT64_MIN, INT64_MAX);
inline constexpr TTypeInfo ComponentRef = ClassTypeInfo("TComponent", &TComponent::StaticClass);
}  // namespace TypeInfos
