// GStreamer reached through the stubs that open it on first use: the first calls keep every
// argument they were made with, on whichever threads they come at once.
#include "Media/Gst.h"
#include "Media/GstLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Several threads make their first call into the stubs together: a variadic one whose values
// come in integer and vector registers (a double, a fraction in lowest terms, a string), which a
// resolver that dropped a register would garble.
void firstCallsFromManyThreads() {
  if (media::gst::libraryLoaded()) {
    std::fprintf(stderr, "the stubs were bound before the test\n");
    std::exit(3);
  }
  gst_init(nullptr, nullptr);  // the library's own, not a stub: the stubs stay unbound until below
  const GType fraction = GST_TYPE_FRACTION;
  constexpr int kThreads = 6;
  std::atomic<int> ready{0};
  std::vector<std::string> seen(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      const std::string name = "feed-" + std::to_string(i);
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      GstCaps* caps = gst_caps_new_simple("video/x-raw", "rate", G_TYPE_DOUBLE, 1.25 + i, "framerate", fraction,
                                          30000 + i, 1009, "name", G_TYPE_STRING, name.c_str(), nullptr);
      const GstStructure* s = gst_caps_get_structure(caps, 0);
      double rate = 0;
      int numerator = 0, denominator = 0;
      gst_structure_get_double(s, "rate", &rate);
      gst_structure_get_fraction(s, "framerate", &numerator, &denominator);
      const char* got = gst_structure_get_string(s, "name");
      seen[i] = std::string(gst_structure_get_name(s)) + " " + std::to_string(rate) + " " + std::to_string(numerator) +
                "/" + std::to_string(denominator) + " " + (got ? got : "(none)");
      gst_caps_unref(caps);
    });
  }
  for (auto& t : threads) t.join();
  for (int i = 0; i < kThreads; ++i) {
    const std::string want =
        "video/x-raw " + std::to_string(1.25 + i) + " " + std::to_string(30000 + i) + "/1009 feed-" + std::to_string(i);
    if (seen[i] != want) {
      std::fprintf(stderr, "thread %d saw \"%s\", not \"%s\"\n", i, seen[i].c_str(), want.c_str());
      std::exit(1);
    }
  }
  // The library's own function, not the stub.
  if (!media::gst::libraryLoaded() ||
      media::gst::libraryFunction("gst_caps_new_simple") == reinterpret_cast<void*>(&gst_caps_new_simple))
    std::exit(2);
  std::exit(0);
}

// In a process of its own started afresh, so the calls are its first into the stubs: the
// environment names the plugins, which keeps the test programs' plugin choice before main from
// opening the library.
TEST(GstLibrary, FirstCallsFromManyThreadsKeepTheirArguments) {
  // Where the media layer is a shared library of its own (the sanitizer builds), its stubs are
  // its own and this program's calls go to GStreamer straight.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&gst_caps_new_simple), &info) && info.dli_fname &&
      std::strstr(info.dli_fname, "libgst"))
    GTEST_SKIP() << "this program calls GStreamer without the stubs";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* had = std::getenv("GST_PLUGIN_PATH_1_0");
  const std::string kept = had ? had : "";
  if (!had) setenv("GST_PLUGIN_PATH_1_0", "", 1);
  EXPECT_EXIT(firstCallsFromManyThreads(), testing::ExitedWithCode(0), "");
  if (!had) unsetenv("GST_PLUGIN_PATH_1_0");
}

}  // namespace
