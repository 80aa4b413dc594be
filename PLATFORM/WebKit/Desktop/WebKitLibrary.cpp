#include "WebKit/Desktop/WebKitLibrary.h"

#include "Foundation/Log.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

#define VUVUZ_HIDDEN __attribute__((visibility("hidden")))
extern "C" {
VUVUZ_HIDDEN extern void* vuvuz_webkit_slots[];
VUVUZ_HIDDEN extern const char* const vuvuz_webkit_names[];
VUVUZ_HIDDEN extern const unsigned vuvuz_webkit_count;

// Where a stub leads before the library is bound: a call that no engine was made for.
VUVUZ_HIDDEN void vuvuz_webkit_unloaded() {
  foundation::log::error("a web engine function was called before the web engine's library was opened");
  std::abort();
}
}

namespace webkit {

namespace {

// The library the stubs stand for: the one the headers compiled against name.
constexpr const char* kLibrary = "libwebkit2gtk-4.1.so.0";

bool bind() {
  // Global, as a linked library is: the engine's own plug-ins and modules find it as they expect.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_GLOBAL);
  if (!library) {
    const char* why = dlerror();
    foundation::log::error("the web engine cannot be opened: {}", why ? why : kLibrary);
    return false;
  }
  std::vector<void*> found(vuvuz_webkit_count);
  for (unsigned i = 0; i < vuvuz_webkit_count; ++i) {
    found[i] = dlsym(library, vuvuz_webkit_names[i]);
    if (!found[i]) {
      foundation::log::error("the web engine lacks {}", vuvuz_webkit_names[i]);
      return false;  // the library stays open: unloading what may have started threads is unsafe
    }
  }
  for (unsigned i = 0; i < vuvuz_webkit_count; ++i) vuvuz_webkit_slots[i] = found[i];
  return true;
}

}  // namespace

bool loadWebKitLibrary() {
  static const bool bound = bind();
  return bound;
}

}  // namespace webkit
