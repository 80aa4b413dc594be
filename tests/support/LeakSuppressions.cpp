// Leak checking in the sanitizer build: fontconfig loses a few bytes while parsing the system
// font configuration, once per process, out of our reach. Its frames have no frame pointers,
// so the stack ends inside the library and only the library's name can match.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
