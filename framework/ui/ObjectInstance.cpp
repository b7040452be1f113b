#include "framework/ui/ObjectInstance.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/ui/Application.h"
#include "framework/ui/UiErrors.h"

static_assert(sizeof(void*) == 8, "the instance code is written for x64");

namespace {

struct TInstanceRecord {
    TWndMethod Method;
    bool InUse = false;
};

// Where every instance's code arrives: the record in place of the window handle, then the
// message's number and parameters.
LRESULT InstanceWndProc(TInstanceRecord* record, UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam, 0};
    try {
        record->Method(message);
    } catch (...) {
        if (Application) Application->HandleException(Application);
    }
    return message.Result;
}

// One instance's code: mov rcx, record; mov rax, InstanceWndProc; jmp rax.
constexpr std::size_t ThunkSize = 32;
constexpr std::size_t PageSize = 4096;
constexpr std::size_t ThunksPerPage = PageSize / ThunkSize;

void WriteThunk(unsigned char* code, TInstanceRecord* record) {
    const auto recordAddress = reinterpret_cast<std::uint64_t>(record);
    const auto target = reinterpret_cast<std::uint64_t>(&InstanceWndProc);
    code[0] = 0x48;
    code[1] = 0xB9;
    std::memcpy(code + 2, &recordAddress, 8);
    code[10] = 0x48;
    code[11] = 0xB8;
    std::memcpy(code + 12, &target, 8);
    code[20] = 0xFF;
    code[21] = 0xE0;
    std::memset(code + 22, 0xCC, ThunkSize - 22);
}

// A page of instance code, written once and then only executed, and the records it refers to.
// Pages stay for the life of the process; freed instances are handed out again first, so the
// code in use never grows beyond the most instances alive at one time.
struct TThunkPage {
    unsigned char* Code = nullptr;
    std::unique_ptr<TInstanceRecord[]> Records;
};

class TInstancePool {
public:
    WNDPROC Make(const TWndMethod& method) {
        std::lock_guard guard(FLock);
        if (FFree.empty()) AddPage();
        const auto [page, index] = FFree.back();
        FFree.pop_back();
        TInstanceRecord& record = FPages[page].Records[index];
        record.Method = method;
        record.InUse = true;
        return reinterpret_cast<WNDPROC>(FPages[page].Code + index * ThunkSize);
    }

    void Free(WNDPROC instance) {
        std::lock_guard guard(FLock);
        const auto address = reinterpret_cast<std::uintptr_t>(instance);
        for (std::size_t page = 0; page < FPages.size(); ++page) {
            const auto start = reinterpret_cast<std::uintptr_t>(FPages[page].Code);
            if (address < start || address >= start + PageSize) continue;
            const std::size_t offset = address - start;
            TInstanceRecord& record = FPages[page].Records[offset / ThunkSize];
            if (offset % ThunkSize != 0 || !record.InUse) break;
            record = TInstanceRecord{};
            FFree.push_back({page, offset / ThunkSize});
            return;
        }
        throw EInvalidPointer("Invalid pointer operation");
    }

private:
    void AddPage() {
        void* memory = VirtualAlloc(nullptr, PageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (!memory) throw Exception("Cannot allocate window procedure instances");
        TThunkPage page;
        page.Code = static_cast<unsigned char*>(memory);
        page.Records = std::make_unique<TInstanceRecord[]>(ThunksPerPage);
        for (std::size_t i = 0; i < ThunksPerPage; ++i) WriteThunk(page.Code + i * ThunkSize, &page.Records[i]);
        DWORD old = 0;
        VirtualProtect(memory, PageSize, PAGE_EXECUTE_READ, &old);
        FlushInstructionCache(GetCurrentProcess(), memory, PageSize);
        FPages.push_back(std::move(page));
        for (std::size_t i = ThunksPerPage; i-- > 0;) FFree.push_back({FPages.size() - 1, i});
    }

    std::mutex FLock;
    std::vector<TThunkPage> FPages;
    std::vector<std::pair<std::size_t, std::size_t>> FFree;  // page and slot, the next one last
};

TInstancePool& Pool() {
    static TInstancePool pool;
    return pool;
}

}  // namespace

WNDPROC MakeObjectInstance(const TWndMethod& method) { return Pool().Make(method); }

void FreeObjectInstance(WNDPROC instance) {
    if (instance) Pool().Free(instance);
}
