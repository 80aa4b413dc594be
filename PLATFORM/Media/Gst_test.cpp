// The plugins GStreamer starts with: a registry made of the private folder alone holds every
// element the pipelines here make and takes the formats the server sends, whatever this process
// loaded or widened before.
#include "Media/Gst.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace gst = media::gst;

TEST(MediaPlugins, TheUsedSetHoldsThePipelinesElementsAndTakesTheServersFormats) {
  ASSERT_TRUE(gst::ensureInitialised());
  const auto& folder = gst::privatePluginFolder();
  if (!folder) GTEST_SKIP() << "GStreamer started with every installed plugin";
  std::unique_ptr<GstRegistry, gst::ObjectUnref> registry(
      GST_REGISTRY(gst_object_ref_sink(g_object_new(GST_TYPE_REGISTRY, nullptr))));
  gst_registry_scan_path(registry.get(), folder->c_str());

  for (const char* element : {"uridecodebin", "decodebin", "appsink", "appsrc", "filesrc", "filesink", "fakesink",
                              "capsfilter", "videoconvert", "videoscale", "audioconvert", "audioresample",
                              "autoaudiosink", "autoaudiosrc", "h264parse", "mp4mux", "x264enc", "openh264dec", "faad",
                              "curlhttpsrc", "v4l2src"}) {
    std::unique_ptr<GstPluginFeature, gst::ObjectUnref> feature(gst_registry_lookup_feature(registry.get(), element));
    EXPECT_TRUE(feature) << element;
  }

  // The live rooms' MPEG-TS segments with H.264 and AAC (their playlists are read by the app), the
  // chat's MP4 videos, voice as WAV.
  GList* factories = gst_registry_get_feature_list(registry.get(), GST_TYPE_ELEMENT_FACTORY);
  GList* decodable = nullptr;
  for (GList* f = factories; f; f = f->next)
    if (gst_element_factory_list_is_type(GST_ELEMENT_FACTORY(f->data), GST_ELEMENT_FACTORY_TYPE_DECODABLE))
      decodable = g_list_prepend(decodable, gst_object_ref(f->data));
  for (const char* format :
       {"video/mpegts, systemstream=(boolean)true, packetsize=(int)188",
        "video/quicktime, variant=(string)iso", "audio/x-wav",
        "video/x-h264, stream-format=(string)byte-stream, alignment=(string)au, profile=(string)high",
        "audio/mpeg, mpegversion=(int)4, stream-format=(string)adts, rate=(int)48000, channels=(int)1"}) {
    GstCaps* caps = gst_caps_from_string(format);
    ASSERT_TRUE(caps) << format;
    GList* takers = gst_element_factory_list_filter(decodable, caps, GST_PAD_SINK, FALSE);
    EXPECT_TRUE(takers) << "nothing in the used set takes " << format;
    gst_plugin_feature_list_free(takers);
    gst_caps_unref(caps);
  }
  gst_plugin_feature_list_free(decodable);
  gst_plugin_feature_list_free(factories);
}

// The soup source could crash its session thread when a pipeline stopped mid-download (a live
// room left while its stream loads): no address, plain or secure, picks it, also once every
// installed plugin (soup among them) has joined the registry.
TEST(MediaPlugins, AddressesAreFetchedWithCurlNotSoup) {
  ASSERT_TRUE(gst::ensureInitialised());
  const auto expectCurl = [](const char* when) {
    for (const char* address : {"http://127.0.0.1:8080/live-7.m3u8", "https://example.com/live/7/index.m3u8"}) {
      std::unique_ptr<GstElement, gst::ObjectUnref> source(gst_element_make_from_uri(GST_URI_SRC, address, nullptr, nullptr));
      ASSERT_TRUE(source) << address << ", " << when;
      EXPECT_STREQ(GST_OBJECT_NAME(gst_element_get_factory(source.get())), "curlhttpsrc") << address << ", " << when;
    }
  };
  expectCurl("as started");
  gst::widenToEveryPlugin();
  expectCurl("with every installed plugin");
}

std::vector<std::string> environmentNow() {
  std::vector<std::string> entries;
  for (char** e = environ; *e; ++e) entries.emplace_back(*e);
  return entries;
}

// The first media may come on a background queue while other threads read the environment.
TEST(MediaPlugins, StartingOnAnyThreadLeavesTheEnvironmentAsItFoundIt) {
  char** const table = environ;
  const auto before = environmentNow();
  std::thread([] { EXPECT_TRUE(gst::ensureInitialised()); }).join();
  EXPECT_EQ(environ, table) << "the environment's table was replaced";
  EXPECT_EQ(environmentNow(), before);

  const auto& folder = gst::privatePluginFolder();
  const char* path = std::getenv("GST_PLUGIN_SYSTEM_PATH_1_0");
  const char* registry = std::getenv("GST_REGISTRY_1_0");
  if (folder) {
    // Named before any thread started, for every process started later too.
    ASSERT_TRUE(path && registry);
    EXPECT_EQ(*folder, path);
    EXPECT_EQ(*folder + ".registry", registry);
  }
  // A choice made now, with GStreamer started, would name a set it never reads.
  EXPECT_FALSE(gst::chooseUsedPlugins());
  EXPECT_EQ(environmentNow(), before);
}

TEST(MediaPlugins, AnElementOutsideTheUsedSetIsMadeAllTheSame) {
  // YUV4MPEG's writer: in no pipeline here, so never in the used set.
  std::unique_ptr<GstElement, gst::ObjectUnref> element(gst::make("y4menc"));
  EXPECT_TRUE(element);
}

}  // namespace
