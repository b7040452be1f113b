#pragma once
#include <compare>
#include <cstddef>
#include <span>

#include "framework/core/Object.h"

// The code half of a method pointer, type-erased; it is cast back to the event's own function
// type before it is called.
using TMethodCode = void (*)();

// A method pointer as data: an object and the code that calls one of its members.
struct TMethod {
    TMethodCode Code = nullptr;
    TObject* Data = nullptr;

    explicit operator bool() const { return Code != nullptr; }
    bool operator==(const TMethod&) const = default;
};

// The identity of an event signature: method pointers bind only to events of the same signature.
using TMethodSignature = const void*;

template <class... Args>
inline constexpr char EventSignatureTag = 0;

// Receives events of any signature (a script's handler, for instance): each argument arrives as
// its address, so a parameter passed by reference can be written back.
class TEventSink {
public:
    virtual ~TEventSink() = default;
    virtual void HandleEvent(std::span<void* const> args) = 0;
};

// An event: a method pointer of one signature (object and member), copied, compared and
// cleared as a value. `Bind<&TForm1::ButtonClick>(form)` binds a member function.
template <class... Args>
class TEvent {
public:
    using TCode = void (*)(TObject*, Args...);

    TEvent() = default;
    TEvent(std::nullptr_t) {}

    template <auto Member, class C>
    static TEvent Of(C* object) {
        TEvent event;
        event.FData = object;
        event.FCode = &Call<Member, C>;
        return event;
    }

    template <auto Member, class C>
    void Bind(C* object) { *this = Of<Member>(object); }

    void Clear() { *this = TEvent(); }
    explicit operator bool() const { return FCode != nullptr; }
    bool operator==(const TEvent&) const = default;

    // Calls the handler when one is set.
    void operator()(Args... args) const {
        if (FCode) FCode(FData, args...);
    }

    TObject* Data() const { return FData; }
    TMethod Method() const { return {reinterpret_cast<TMethodCode>(FCode), FData}; }
    static TEvent FromMethod(const TMethod& method) {
        TEvent event;
        event.FCode = reinterpret_cast<TCode>(method.Code);
        event.FData = method.Data;
        return event;
    }

    static constexpr TMethodSignature Signature = &EventSignatureTag<Args...>;

    // The code of a member as a plain function, the form stored in method tables.
    template <auto Member, class C>
    static void Call(TObject* self, Args... args) {
        (static_cast<C*>(self)->*Member)(args...);
    }

    // A method of this signature that hands every call to `sink`, an object that is also a
    // TEventSink.
    static TMethod SinkMethod(TObject* sink) { return {reinterpret_cast<TMethodCode>(&CallSink), sink}; }

private:
    static void CallSink(TObject* self, Args... args) {
        void* addresses[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        if (auto* sink = dynamic_cast<TEventSink*>(self)) sink->HandleEvent({addresses, sizeof...(Args)});
    }

    TObject* FData = nullptr;
    TCode FCode = nullptr;
};

// The event of most controls and components: it passes the object that raised it.
using TNotifyEvent = TEvent<TObject*>;
