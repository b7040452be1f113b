// A library for the package tests: the start and end of its units count in PackageStarted.
#ifdef _WIN32
#define TESS_PACKAGE_EXPORT __declspec(dllexport)
#else
#define TESS_PACKAGE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
TESS_PACKAGE_EXPORT int PackageStarted = 0;
TESS_PACKAGE_EXPORT void Initialize() { ++PackageStarted; }
TESS_PACKAGE_EXPORT void Finalize() { --PackageStarted; }
}
