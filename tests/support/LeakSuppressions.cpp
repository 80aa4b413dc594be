// The sanitizer builds' settings, compiled into the test executables with their support code and,
// in those builds, into the programs (cmake/VuvuzTargets.cmake).
//
// Any report fails the process: the first error stops it with a non-zero status and a stack, and
// the leak check at exit is on. ASAN_OPTIONS and UBSAN_OPTIONS still override a setting.
//
// Leak checking: the system libraries' own leaks, out of our reach, and nothing of ours. Their
// frames have no frame pointers, so a stack ends inside the library and only the library's name can
// match.
// - fontconfig loses a few bytes while parsing the system font configuration, once per process;
// - D-Bus keeps its connection data of the private session bus the desktop tests start;
// - JavaScriptCore keeps the state of its virtual machine past the last web view;
// - GStreamer keeps its plugin registry and its elements' class data for the whole process, and
//   a 16 kB block taken through GLib at its start, whose stack ends in GLib's g_malloc;
// - libsoup, under GStreamer's HTTP source for the live streams, keeps a small block past its
//   last session;
// - the SRT library under GStreamer's SRT plugin keeps a block it takes when the plugin loads.

// intercept_tls_get_addr=0: this toolchain's runtime (GCC 13 and older) guesses where each dynamic
// TLS block starts and how long it is (the thread-local variables of a library opened after the
// start: the web engine, GStreamer's plugins). When a block happens to begin 16 bytes past a page
// boundary, it takes the two words before it for a header this C library no longer writes; the
// leak check's tracer then scans that made-up range at exit and dies on a page that is not mapped
// ("Tracer caught signal 11"). Nothing is lost without the guess: those blocks are the loader's own
// allocations, which the leak check scans as roots anyway.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1:halt_on_error=1:abort_on_error=0:print_summary=1:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
  return "halt_on_error=1:print_stacktrace=1";
}

// The thread sanitizer build: the first report ends the process with both stacks. The system
// libraries are not instrumented, and much of their own locking is invisible to it (GLib's locks
// and atomics under GStreamer and GObject are futexes and plain atomic instructions), so the C
// library calls it intercepts from inside them (malloc, free, memcpy, a mutex of theirs) are not
// checked, as on its other platforms by default. Every access of our own code is, in their
// callbacks too. The dynamic TLS guess is off here too (see above): this runtime would clear its
// shadow over the made-up range.
extern "C" const char* __tsan_default_options() {
  return "halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n"
         "leak:libjavascriptcoregtk-4.1.so\n"
         "leak:libgstreamer-1.0.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libsoup-3.0.so\n"
         "leak:libsrt-gnutls.so\n";
}
