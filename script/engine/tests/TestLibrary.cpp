// A small library the library-cache tests load by name.
extern "C" int TessTestLibraryAdd(int a, int b) { return a + b; }
