/*
 * Holds three process-wide lists of class registrations behind one mutex. The Register functions
 * append under the lock, in call order and without looking for duplicates, and the Registered
 * functions hand back copies. CurrentGroup stands apart and is not covered by the lock.
 */
#include "framework/core/ComponentRegistry.h"

#include <mutex>
#include <utility>

int CurrentGroup = 0;

namespace {

struct Registrations {
    std::mutex Lock;
    std::vector<TComponentRegistration> Components;
    std::vector<TClass> NoIcon;
    std::vector<std::pair<TClass, TActiveXRegType>> NonActiveX;
};

Registrations& TheRegistrations() {
    // Built on the first call, so a static initializer in another source file can register classes
    // whatever the initialization order.
    static Registrations registrations;
    return registrations;
}

}  // namespace

void RegisterComponents(const std::string& page, std::initializer_list<TClass> componentClasses) {
    Registrations& r = TheRegistrations();
    std::lock_guard<std::mutex> hold(r.Lock);
    for (TClass cls : componentClasses) r.Components.push_back({page, cls});
}

void RegisterNoIcon(std::initializer_list<TClass> componentClasses) {
    Registrations& r = TheRegistrations();
    std::lock_guard<std::mutex> hold(r.Lock);
    r.NoIcon.insert(r.NoIcon.end(), componentClasses);
}

void RegisterNonActiveX(std::initializer_list<TClass> componentClasses, TActiveXRegType axRegType) {
    Registrations& r = TheRegistrations();
    std::lock_guard<std::mutex> hold(r.Lock);
    for (TClass cls : componentClasses) r.NonActiveX.emplace_back(cls, axRegType);
}

std::vector<TComponentRegistration> RegisteredComponents() {
    Registrations& r = TheRegistrations();
    std::lock_guard<std::mutex> hold(r.Lock);
    // The copy is complete before the lock is released, so the caller can walk it while others
    // register.
    return r.Components;
}

std::vector<TClass> RegisteredNoIcon() {
    Registrations& r = TheRegistrations();
    std::lock_guard<std::mutex> hold(r.Lock);
    return r.NoIcon;
}

std::vector<std::pair<TClass, TActiveXRegType>> RegisteredNonActiveX() {
    Registrations& r = TheRegistrations();
    std::lock_guard<std::mutex> hold(r.Lock);
    return r.NonActiveX;
}
