/*
 * Keeps the run-time records of the framework: which objects are alive, which class-info records
 * exist and which classes can be found by name. Constructors and destructors of TObject and the
 * constructor of TClassInfo keep the first two up to date, while the name table changes only
 * through the register and unregister calls. All of it sits behind one lock that is not recursive,
 * so a function holding it must not call another that takes it.
 */
#include "framework/core/Object.h"

#include <map>
#include <mutex>
#include <unordered_set>

#include "framework/core/AddressSerials.h"
#include "framework/core/ClassRegistry.h"
#include "framework/core/Identifiers.h"
#include "framework/platform/Modules.h"

namespace {

// Objects may be created on worker threads (script engine, grep), so the registries are locked.
struct Registries {
    std::mutex Lock;
    TAddressSerials LiveObjects;
    // Starts at 1 because 0 is the answer for an address without a live object.
    std::uint64_t NextSerial = 1;
    std::unordered_set<const void*> Classes;
    std::map<std::string, TClass> ClassesByName;
};

// Made on first use, so class-info records and objects built during static initialization find it
// ready in whatever order they come.
Registries& TheRegistries() {
    // Never destroyed: objects with static lifetime may still leave the registry at exit.
    static Registries* registries = new Registries;
    return *registries;
}

}  // namespace

TClassInfo::TClassInfo(const char* name, TClass parent, std::size_t instanceSize, TObjectFactory factory,
                       std::span<const TPropInfo> properties, std::span<const TMethodEntry> methods,
                       std::span<const TConstructorEntry> constructors)
    : Name(name), Parent(parent), InstanceSize(instanceSize), Factory(factory), Properties(properties),
      Methods(methods), Constructors(constructors) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    // The address stays valid because ClassInfoOf returns the record without a copy: it is built
    // directly in the static variable of StaticClass().
    r.Classes.insert(this);
}

bool TClassInfo::InheritsFrom(TClass ancestor) const {
    for (TClass c = this; c; c = c->Parent)
        if (c == ancestor) return true;
    return false;
}

TObject::TObject() {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    // Runs before the constructors of derived classes, so an object already counts as live while
    // they work.
    r.LiveObjects.Insert(this, r.NextSerial++);
}

TObject::~TObject() {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    // Runs after the destructors of derived classes, so the object still counts as live during
    // them.
    r.LiveObjects.Erase(this);
}

const TClassInfo& TObject::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TObject>("TObject", nullptr);
    return info;
}

void RegisterClass(TClass cls) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    r.ClassesByName.emplace(IdentKey(cls->Name), cls);
}

void RegisterClasses(std::initializer_list<TClass> classes) {
    // Takes the lock anew for each class, since RegisterClass locks it itself.
    for (TClass cls : classes) RegisterClass(cls);
}

void UnRegisterClass(TClass cls) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    auto found = r.ClassesByName.find(IdentKey(cls->Name));
    // The name may belong to another class that registered it first, and that entry must stay.
    // Aliases of cls also stay, as only its own name is looked up.
    if (found != r.ClassesByName.end() && found->second == cls) r.ClassesByName.erase(found);
}

void RegisterClassAlias(TClass cls, std::string_view alias) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    r.ClassesByName.emplace(IdentKey(alias), cls);
}

void UnRegisterClasses(std::initializer_list<TClass> classes) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    // Searches by class and not by name, so aliases go too.
    for (TClass cls : classes)
        std::erase_if(r.ClassesByName, [cls](const auto& entry) { return entry.second == cls; });
}

void UnRegisterModuleClasses(void* module) {
    // A null module stands for the program itself, which needs its real handle for the comparison
    // below.
    void* const target = module ? module : platform::ProgramModule();
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    // A class belongs to the module that holds its class-info record, so the record's address
    // tells which entries to drop.
    std::erase_if(r.ClassesByName,
                  [target](const auto& entry) { return platform::ModuleOfAddress(entry.second) == target; });
}

TClass GetClass(std::string_view name) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    auto found = r.ClassesByName.find(IdentKey(name));
    return found == r.ClassesByName.end() ? nullptr : found->second;
}

TClass FindClass(std::string_view name) {
    TClass cls = GetClass(name);
    if (!cls) throw EClassNotFound("Class " + std::string(name) + " not found");
    return cls;
}

std::uint64_t LiveObjectSerial(const void* address) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    return r.LiveObjects.Find(address);
}

bool IsLiveObject(const void* address) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    return r.LiveObjects.Contains(address);
}

std::size_t LiveObjectCount() {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    return r.LiveObjects.Size();
}

std::vector<TClass> KnownClasses() {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    // Copied under the lock, so the caller can go through the result while other threads add
    // classes.
    std::vector<TClass> classes;
    classes.reserve(r.Classes.size());
    for (const void* cls : r.Classes) classes.push_back(static_cast<TClass>(cls));
    return classes;
}

bool IsFrameworkClass(const void* address) {
    Registries& r = TheRegistries();
    std::lock_guard guard(r.Lock);
    return r.Classes.count(address) != 0;
}

TObject* CreateObject(TClass cls, TObject* arg) {
    // Called without the lock, because the constructor of TObject takes it. A missing factory and
    // one that answers null both end in the exception.
    TObject* object = cls->Factory ? cls->Factory(arg) : nullptr;
    if (!object) throw EClassNotFound("Class " + std::string(cls->Name) + " cannot be created");
    return object;
}

void NoConstructor(TClass cls) {
    throw EClassNotFound("Class " + std::string(cls->Name) + " cannot be created");
}
