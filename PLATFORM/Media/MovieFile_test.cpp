#include "Media/MovieFile.h"

#include "Media/Gst.h"
#include "Media/MovieFrameImage.h"
#include "support/BuildPaths.h"

#include <gst/app/gstappsink.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Frame i is a left half of blue = i and a right half of red.
media::PixelBuffer halves(int w, int h, std::uint8_t index) {
  media::PixelBuffer f{w, h, w * 4, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = &f.bytes[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = x < w / 2 ? index : 0;
      p[2] = x < w / 2 ? 0 : 0xFF;
      p[3] = 0xFF;
    }
  return f;
}

class MovieFileTest : public ::testing::Test {
 protected:
  MovieFileTest() { fs::create_directories(dir); }
  ~MovieFileTest() override { fs::remove_all(dir); }
  fs::path dir = fs::temp_directory_path() / ("movie-test-" + std::to_string(::getpid()));
};

// The blue of a decoded frame's top-left pixel, within the encode's rounding of `expected`.
::testing::AssertionResult blueNear(const media::PixelBuffer& f, int expected) {
  const int blue = f.bytes.at(0);
  if (std::abs(blue - expected) <= 12) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "blue " << blue << ", expected about " << expected;
}

TEST_F(MovieFileTest, FramesComeBackInOrderFromARealMp4AndTheExportIsHalfTheSize) {
  const auto path = (dir / "a.mp4").string();
  ASSERT_TRUE(media::writeMovie(path, {64, 32, 25, {}}, {halves(64, 32, 40), halves(64, 32, 120), halves(64, 32, 200)}));
  std::ifstream file(path, std::ios::binary);
  std::string head(12, '\0');
  file.read(head.data(), 12);
  EXPECT_EQ(head.substr(4, 4), "ftyp") << "an ordinary MP4";

  auto reader = media::MovieReader::open(path);
  ASSERT_TRUE(reader && reader->hasVideoTrack());
  EXPECT_EQ(reader->info().width, 64);
  EXPECT_EQ(reader->info().height, 32);
  EXPECT_DOUBLE_EQ(reader->minFrameDuration(), 0.04);
  EXPECT_NEAR(reader->info().durationSeconds, 0.12, 0.001);
  for (const int blue : {40, 120, 200}) {
    const auto frame = reader->copyNextFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(blueNear(*frame, blue));
    EXPECT_NEAR(frame->bytes.at(frame->bytesPerRow - 2), 0xFF, 12) << "the right half stays red";
  }
  EXPECT_FALSE(reader->copyNextFrame());
  EXPECT_FALSE(reader->copyNextFrame()) << "the end stays the end";

  const auto half = (dir / "half.mp4").string();
  ASSERT_EQ(media::exportMovieMediumQuality(path, half), media::MovieExportStatus::Completed);
  auto exported = media::MovieReader::open(half);
  ASSERT_TRUE(exported);
  EXPECT_EQ(exported->info().width, 32);
  EXPECT_EQ(exported->info().height, 16);
  EXPECT_TRUE(blueNear(*exported->copyNextFrame(), 40));
  EXPECT_EQ(media::exportMovieMediumQuality(path, half), media::MovieExportStatus::Failed) << "never overwrites";
}

namespace gst = media::gst;

// Plays `path` through a decode bin that limits its decoders' threads (and prefers the light ones
// when asked) until it is ready, and calls `visit` on every element the bin made.
void eachElementADecodeBinMakes(const std::string& path, bool lightDecoders,
                                const std::function<void(GstElement*)>& visit) {
  gst::PipelinePtr pipeline(gst_pipeline_new(nullptr));
  GstElement* source = gst::make("filesrc");
  GstElement* decoder = gst::make("decodebin");
  ASSERT_TRUE(source && decoder);
  g_object_set(source, "location", path.c_str(), nullptr);
  ASSERT_TRUE(gst::addAndLink(GST_BIN(pipeline.get()), {source, decoder}));
  gst::limitDecoderThreads(decoder);
  if (lightDecoders) gst::preferLightDecoders(decoder);
  g_signal_connect(decoder, "pad-added", G_CALLBACK(+[](GstElement* bin, GstPad* pad, gpointer) {
                     gst::drainPad(GST_BIN(GST_OBJECT_PARENT(bin)), pad);
                   }), nullptr);
  ASSERT_NE(gst_element_set_state(pipeline.get(), GST_STATE_PAUSED), GST_STATE_CHANGE_FAILURE);
  ASSERT_FALSE(gst::waitFor(pipeline.get(), GST_MESSAGE_ASYNC_DONE, 10));
  GstIterator* it = gst_bin_iterate_recurse(GST_BIN(decoder));
  GValue item = G_VALUE_INIT;
  while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
    visit(GST_ELEMENT(g_value_get_object(&item)));
    g_value_reset(&item);
  }
  g_value_unset(&item);
  gst_iterator_free(it);
}

std::string pluginOf(GstElement* element) {
  GstElementFactory* factory = gst_element_get_factory(element);
  const gchar* plugin = factory ? gst_plugin_feature_get_plugin_name(GST_PLUGIN_FEATURE(factory)) : nullptr;
  return plugin ? plugin : "";
}

TEST_F(MovieFileTest, TheVideoDecoderADecodeBinPicksRunsOnTwoThreadsAtMost) {
  const auto path = (dir / "threads.mp4").string();
  ASSERT_TRUE(media::writeMovie(path, {64, 32, 25, {}}, {halves(64, 32, 40), halves(64, 32, 120)}));
  int decoders = 0;
  eachElementADecodeBinMakes(path, false, [&](GstElement* element) {
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads")) {
      int threads = 0;
      g_object_get(element, "max-threads", &threads, nullptr);
      EXPECT_EQ(threads, gst::kDecoderThreads) << GST_OBJECT_NAME(element);
      ++decoders;
    }
  });
  EXPECT_GE(decoders, 1) << "the H.264 decoder was found";
  // And the movie reads as before, through the same decode bin.
  auto reader = media::MovieReader::open(path);
  ASSERT_TRUE(reader);
  const auto frame = reader->copyNextFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(blueNear(*frame, 40));
}

// The decoders a bin that prefers the light ones picks for H.264 of `profile` with AAC sound in
// the container `muxer` makes, and the plugins of every element it made.
struct BinElements {
  std::vector<std::string> decoders;
  std::vector<std::string> plugins;
};
BinElements lightBinElements(const std::string& path, const std::string& muxer, const std::string& profile) {
  // The writer's test sources are in no pipeline of the app.
  gst::widenToEveryPlugin();
  GError* error = nullptr;
  gst::PipelinePtr writer(gst_parse_launch(
      (muxer + " name=mux ! filesink location=\"" + path + "\" videotestsrc num-buffers=10 ! "
       "video/x-raw,width=64,height=32,format=I420 ! x264enc ! video/x-h264,profile=" + profile +
       " ! h264parse ! mux. audiotestsrc num-buffers=10 ! audioconvert ! avenc_aac ! aacparse ! mux.")
          .c_str(),
      &error));
  EXPECT_FALSE(error) << error->message;
  if (error) return {};
  EXPECT_NE(gst_element_set_state(writer.get(), GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
  EXPECT_FALSE(gst::waitFor(writer.get(), GST_MESSAGE_EOS, 20));
  writer.reset();

  BinElements made;
  eachElementADecodeBinMakes(path, true, [&](GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    const char* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
    if (klass && std::string(klass).find("Decoder") != std::string::npos)
      made.decoders.push_back(GST_OBJECT_NAME(factory));
    made.plugins.push_back(pluginOf(element));
  });
  std::sort(made.decoders.begin(), made.decoders.end());
  return made;
}

// OpenH264 takes the baseline profiles only; a main or high profile file (B-frames, which it
// decodes wrongly) stays with libav. MPEG-TS (the live rooms') names no profile before the
// decoder is chosen and keeps OpenH264.
TEST_F(MovieFileTest, ABinThatPrefersTheLightDecodersTakesBaselineH264AndAacWithoutLibav) {
  ASSERT_TRUE(gst::ensureInitialised());
  for (const char* name : gst::kLightDecoders)
    if (GstElementFactory* factory = gst_element_factory_find(name))
      gst_object_unref(factory);
    else
      GTEST_SKIP() << name << " is not installed";
  const struct {
    const char* muxer;
    const char* profile;
    std::vector<std::string> decoders;
  } cases[] = {
      {"mp4mux", "constrained-baseline", {"faad", "openh264dec"}},
      {"mp4mux", "baseline", {"faad", "openh264dec"}},
      {"mp4mux", "main", {"avdec_h264", "faad"}},
      {"mp4mux", "high", {"avdec_h264", "faad"}},
      {"mpegtsmux", "constrained-baseline", {"faad", "openh264dec"}},
  };
  for (const auto& c : cases) {
    const auto path = (dir / (std::string(c.muxer) + "-" + c.profile)).string();
    const auto made = lightBinElements(path, c.muxer, c.profile);
    EXPECT_EQ(made.decoders, c.decoders) << c.muxer << " " << c.profile;
    const bool light = std::find(c.decoders.begin(), c.decoders.end(), "openh264dec") != c.decoders.end();
    if (light) {
      EXPECT_EQ(std::count(made.plugins.begin(), made.plugins.end(), "libav"), 0) << c.muxer << " " << c.profile;
    }
  }
}

// The reader plays the chat's clip (baseline H.264 with AAC sound) without loading libav, every
// frame as libav decodes it.
TEST_F(MovieFileTest, TheChatClipIsReadWithoutLibavInTheSamePictures) {
  ASSERT_TRUE(gst::ensureInitialised());
  GstPlugin* libav = gst_registry_find_plugin(gst_registry_get(), "libav");
  if (!libav) GTEST_SKIP() << "libav is not installed";
  const bool loadedBefore = gst_plugin_is_loaded(libav);
  gst_object_unref(libav);
  if (loadedBefore) GTEST_SKIP() << "an earlier test in this process loaded libav";
  const std::string clip = std::string(testsupport::binaryDir()) + "/tools/backend-sim/media/chat-video.mp4";
  std::vector<std::vector<std::uint8_t>> read;
  auto reader = media::MovieReader::open(clip);
  ASSERT_TRUE(reader && reader->hasVideoTrack());
  while (auto frame = reader->copyNextFrame()) read.push_back(std::move(frame->bytes));
  reader.reset();
  ASSERT_GT(read.size(), 10u);
  libav = gst_registry_find_plugin(gst_registry_get(), "libav");
  ASSERT_TRUE(libav);
  EXPECT_FALSE(gst_plugin_is_loaded(libav));
  gst_object_unref(libav);

  GError* error = nullptr;
  gst::PipelinePtr pipeline(gst_parse_launch(("filesrc location=\"" + clip +
                                              "\" ! qtdemux ! h264parse ! avdec_h264 ! videoconvert ! "
                                              "video/x-raw,format=BGRA ! appsink name=out sync=false")
                                                 .c_str(),
                                             &error));
  ASSERT_FALSE(error) << error->message;
  std::unique_ptr<GstElement, gst::ObjectUnref> sink(gst_bin_get_by_name(GST_BIN(pipeline.get()), "out"));
  ASSERT_NE(gst_element_set_state(pipeline.get(), GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
  std::size_t index = 0;
  while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink.get()), 10 * GST_SECOND)) {
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
    ASSERT_LT(index, read.size());
    EXPECT_TRUE(map.size == read[index].size() && std::equal(read[index].begin(), read[index].end(), map.data))
        << "frame " << index;
    gst_buffer_unmap(buffer, &map);
    gst_sample_unref(sample);
    ++index;
  }
  EXPECT_EQ(index, read.size());
}

TEST_F(MovieFileTest, AQuarterTurnIsWrittenIntoThePicturesOddSidesLoseTheirLastRowAndTinyOnesGrow) {
  const auto path = (dir / "portrait.mp4").string();
  ASSERT_TRUE(media::writeMovie(path, {32, 16, 10, {0, 1, -1, 0}}, {halves(32, 16, 200)}));
  auto reader = media::MovieReader::open(path);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->info().width, 16);
  EXPECT_EQ(reader->info().height, 32);
  const auto frame = reader->copyNextFrame();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(blueNear(*frame, 200)) << "the blue half turned to the top";
  EXPECT_LT(frame->bytes.at(static_cast<std::size_t>(frame->bytesPerRow) * 31), 30) << "the red half below";
  EXPECT_EQ(media::orientationOfTransform(reader->info().transform), media::ImageOrientation::Up);

  const struct {
    int width, height, storedWidth, storedHeight;
  } sizes[] = {{33, 17, 32, 16}, {8, 4, 16, 16}, {40, 9, 40, 16}};
  for (const auto& c : sizes) {
    const auto file = (dir / ("size-" + std::to_string(c.width) + ".mp4")).string();
    ASSERT_TRUE(media::writeMovie(file, {c.width, c.height, 10, {}}, {halves(c.width, c.height, 40)})) << c.width;
    const auto stored = media::MovieReader::open(file);
    ASSERT_TRUE(stored) << c.width;
    EXPECT_EQ(stored->info().width, c.storedWidth) << c.width;
    EXPECT_EQ(stored->info().height, c.storedHeight) << c.width;
  }
  EXPECT_FALSE(media::writeMovie((dir / "none.mp4").string(), {32, 16, 10, {}}, {})) << "no frames";
  EXPECT_FALSE(media::writeMovie((dir / "wrong.mp4").string(), {32, 16, 10, {}}, {halves(16, 16, 1)})) << "another size";
  EXPECT_FALSE(media::writeMovie((dir / "no-such-folder" / "a.mp4").string(), {32, 16, 10, {}}, {halves(32, 16, 1)}));
}

TEST_F(MovieFileTest, BrokenOrHostileFilesOpenNothingOrEndWithoutACrash) {
  const auto good = (dir / "good.mp4").string();
  std::vector<media::PixelBuffer> frames(10, halves(32, 16, 80));
  ASSERT_TRUE(media::writeMovie(good, {32, 16, 10, {}}, frames));
  std::ifstream in(good, std::ios::binary);
  const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string scrambled = whole;
  for (std::size_t i = 40; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
  std::string lying = whole;  // the first box claims to run far past the end of the file
  lying.replace(0, 4, std::string("\x7f\xff\xff\xff", 4));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "not a movie at all"},
      {"wave", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)},
      {"ftyp-only", whole.substr(0, 24)},
      {"cut", whole.substr(0, whole.size() - 10)},
      {"half", whole.substr(0, whole.size() / 2)},
      {"scrambled", scrambled},
      {"lying-box", lying},
  };
  for (const auto& c : cases) {
    const auto path = (dir / (std::string(c.name) + ".mp4")).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    auto reader = media::MovieReader::open(path);
    int count = 0;
    while (reader && count < 100 && reader->copyNextFrame()) ++count;
    EXPECT_LT(count, 100) << c.name;
    const auto exported = (dir / (std::string(c.name) + "-half.mp4")).string();
    if (!reader || !reader->hasVideoTrack()) {
      EXPECT_FALSE(media::movieExportPresetCompatible(path)) << c.name;
      EXPECT_EQ(media::exportMovieMediumQuality(path, exported), media::MovieExportStatus::Failed) << c.name;
      EXPECT_FALSE(fs::exists(exported)) << c.name << ": a failed export leaves nothing";
    }
  }
  EXPECT_FALSE(media::MovieReader::open((dir / "missing.mp4").string()));
  EXPECT_FALSE(media::MovieReader::open(dir.string())) << "a folder";
}

TEST(MovieFrameImage, TheTracksTransformTurnsTheFrameUpright) {
  const struct {
    media::MovieTransform t;
    media::ImageOrientation orientation;
    int width, height;
    std::uint32_t topLeft;  // 0xAARRGGBB
  } cases[] = {
      {{0, 1, -1, 0}, media::ImageOrientation::Right, 4, 8, 0xFF000009},   // blue half on top
      {{0, -1, 1, 0}, media::ImageOrientation::Left, 4, 8, 0xFFFF0000},    // red half on top
      {{1, 0, 0, 1}, media::ImageOrientation::Up, 8, 4, 0xFF000009},
      {{-1, 0, 0, -1}, media::ImageOrientation::Down, 8, 4, 0xFFFF0000},
      {{1, 1, 0, 1}, media::ImageOrientation::Up, 8, 4, 0xFF000009},       // no quarter turn: as filmed
  };
  for (const auto& k : cases) {
    EXPECT_EQ(media::orientationOfTransform(k.t), k.orientation);
    const auto image = media::imageOfPixelBuffer(halves(8, 4, 9), k.orientation);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), k.width);
    EXPECT_EQ(image->pixelHeight(), k.height);
    EXPECT_EQ(image->pixel(0, 0), k.topLeft);
  }
  EXPECT_FALSE(media::imageOfPixelBuffer({8, 4, 32, {}}, media::ImageOrientation::Up)) << "bytes missing";
}

}  // namespace
