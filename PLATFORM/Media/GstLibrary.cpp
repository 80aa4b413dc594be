#include "Media/GstLibrary.h"

#include "Foundation/Log.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <vector>

#define VUVUZ_HIDDEN __attribute__((visibility("hidden")))
extern "C" {
VUVUZ_HIDDEN extern void* vuvuz_gst_slots[];
VUVUZ_HIDDEN extern const char* const vuvuz_gst_names[];
VUVUZ_HIDDEN extern const unsigned vuvuz_gst_count;
VUVUZ_HIDDEN void* vuvuz_gst_bind(unsigned index);
}

namespace media::gst {

namespace {

// The libraries the headers compiled against name; each brings GStreamer's core with it.
constexpr const char* kLibraries[] = {"libgstreamer-1.0.so.0", "libgstapp-1.0.so.0", "libgstvideo-1.0.so.0"};

std::atomic<bool> loaded{false};

[[noreturn]] void stop(const char* what, const char* why) {
  foundation::log::error("GStreamer cannot be used: {} {}", what, why ? why : "");
  std::abort();
}

std::vector<void*> openAll() {
  std::vector<void*> handles;
  for (const char* name : kLibraries) {
    // Global, as a linked library is: its plugins find its symbols as they expect.
    void* handle = dlopen(name, RTLD_NOW | RTLD_GLOBAL);
    if (!handle) stop(name, dlerror());
    handles.push_back(handle);
  }
  return handles;
}

void* find(const std::vector<void*>& handles, const char* name) {
  for (void* handle : handles)
    if (void* found = dlsym(handle, name)) return found;
  return nullptr;
}

const std::vector<void*>& bindAll() {
  static const std::vector<void*> handles = [] {
    auto opened = openAll();
    std::vector<void*> found(vuvuz_gst_count);
    for (unsigned i = 0; i < vuvuz_gst_count; ++i)
      if (!(found[i] = find(opened, vuvuz_gst_names[i]))) stop("the library lacks", vuvuz_gst_names[i]);
    // Another thread may be jumping through a slot meanwhile: it takes the old entry (which waits
    // here for the binding) or the function itself.
    for (unsigned i = 0; i < vuvuz_gst_count; ++i) __atomic_store_n(&vuvuz_gst_slots[i], found[i], __ATOMIC_RELEASE);
    loaded.store(true, std::memory_order_release);
    return opened;
  }();
  return handles;
}

}  // namespace

bool libraryLoaded() { return loaded.load(std::memory_order_acquire); }

void* libraryFunction(const char* name) { return find(bindAll(), name); }

}  // namespace media::gst

extern "C" void* vuvuz_gst_bind(unsigned index) {
  media::gst::bindAll();
  return __atomic_load_n(&vuvuz_gst_slots[index], __ATOMIC_ACQUIRE);
}
