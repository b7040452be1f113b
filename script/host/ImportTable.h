#pragma once
// The table of registration routines an import library receives: its exported routine
// "RegisterDllProcs" is called with the table's address and registers what the library offers.
// Plain C types only, so that a library built by any compiler can use it; texts are
// zero-terminated code page 932 bytes, a class is the address of the framework's class record, a
// constant's value the address of the framework's 16-byte variant. Routines returning an index
// return -1 when the registration failed; the loader reports the first failure afterwards.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TVOVImportTable {
    int32_t (*RegisterNamespace)(const char* name, int32_t ownerIndex, int32_t userData);
    int32_t (*RegisterClassType)(const void* cls, int32_t ownerIndex, int32_t userData);
    int32_t (*RegisterRTTItype)(const void* typeInfo, int32_t userData);
    void (*RegisterMethod)(const void* cls, const char* header, void* address, int32_t fake, int32_t userData);
    void (*RegisterBCBMethod)(const void* cls, const char* header, void* addressRef, int32_t fake, int32_t userData);
    void (*RegisterProperty)(const void* cls, const char* declaration, int32_t userData);
    void (*RegisterRoutine)(const char* header, void* address, int32_t ownerIndex, int32_t userData);
    void (*RegisterConstant)(const char* name, const void* value, int32_t ownerIndex, int32_t userData);
    void (*RegisterVariable)(const char* name, const char* typeName, void* address, int32_t ownerIndex,
                             int32_t userData);
} TVOVImportTable;

typedef void (*TVOVRegisterDllProcs)(const TVOVImportTable* table);

#ifdef __cplusplus
}
#endif
