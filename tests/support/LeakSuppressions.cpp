// Leak checking in the sanitizer build: the system libraries' own leaks, out of our reach, and
// nothing of ours. Their frames have no frame pointers, so a stack ends inside the library and
// only the library's name can match. The test executables compile this file with their support
// code; the programs get it in sanitizer builds (cmake/VuvuzTargets.cmake).
// - fontconfig loses a few bytes while parsing the system font configuration, once per process;
// - D-Bus keeps its connection data of the private session bus the desktop tests start;
// - JavaScriptCore keeps the state of its virtual machine past the last web view;
// - GStreamer keeps its plugin registry and its elements' class data for the whole process.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libjavascriptcoregtk-4.1.so\n"
         "leak:libgstreamer-1.0.so\n";
}
