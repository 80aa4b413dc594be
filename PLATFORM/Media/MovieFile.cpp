#include "Media/MovieFile.h"

#include "Media/Gst.h"
#include "Media/MovieFrameImage.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>

namespace media {

namespace {

// A local file prerolls in milliseconds; a hostile one may leave the demuxer silent, neither
// failing nor ending, and then this is how long a caller waits.
constexpr double kPrerollSeconds = 5;
constexpr double kFrameSeconds = 10;
constexpr double kWriteSeconds = 60;
constexpr int kMaxSide = 8192;
constexpr int kSmallestSide = 16;

MovieTransform transformOfTag(const std::string& orientation) {
  if (orientation == "rotate-90") return {0, 1, -1, 0};
  if (orientation == "rotate-270") return {0, -1, 1, 0};
  if (orientation == "rotate-180") return {-1, 0, 0, -1};
  return {};
}

std::optional<PixelBuffer> pixelsOfSample(GstSample* sample) {
  GstCaps* caps = gst_sample_get_caps(sample);
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstVideoInfo info;
  if (!caps || !buffer || !gst_video_info_from_caps(&info, caps)) return std::nullopt;
  GstVideoFrame frame;
  if (!gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) return std::nullopt;
  PixelBuffer out{GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame), 0, {}};
  out.bytesPerRow = out.width * 4;
  out.bytes.resize(static_cast<std::size_t>(out.bytesPerRow) * out.height);
  const auto* data = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
  const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(&out.bytes[static_cast<std::size_t>(y) * out.bytesPerRow], data + static_cast<std::size_t>(y) * stride,
                static_cast<std::size_t>(out.bytesPerRow));
  gst_video_frame_unmap(&frame);
  return out;
}

}  // namespace

struct MovieReader::Pipeline {
  gst::PipelinePtr pipeline;
  GstElement* sink = nullptr;  // ours until a video stream adds it to the pipeline
  // Set where decodebin adds its pads, on a streaming thread, possibly after the preroll the
  // caller waits for; read on the caller's.
  std::atomic<bool> sinkAdded = false;
  bool ended = false;
  ~Pipeline() {
    pipeline.reset();
    if (sink) gst_object_unref(sink);
  }
};

namespace {

// Video goes to the app sink as BGRA; anything else is drained.
void linkDecodedPad(GstElement* decoder, GstPad* pad, gpointer data) {
  auto* p = static_cast<MovieReader::Pipeline*>(data);
  GstBin* bin = GST_BIN(GST_ELEMENT_PARENT(decoder));
  if (gst::padKind(pad).rfind("video/", 0) != 0 || p->sinkAdded) return gst::drainPad(bin, pad);
  GstElement* convert = gst::make("videoconvert");
  if (!convert) return;
  p->sinkAdded = true;
  if (!gst::addAndLink(bin, {convert, p->sink})) return;
  gst_element_sync_state_with_parent(p->sink);
  gst_element_sync_state_with_parent(convert);
  gst::linkPad(pad, convert);
}

}  // namespace

MovieReader::MovieReader(MovieReader&&) noexcept = default;
MovieReader& MovieReader::operator=(MovieReader&&) noexcept = default;
MovieReader::~MovieReader() = default;

std::optional<MovieReader> MovieReader::open(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0)
    return std::nullopt;
  if (!gst::ensureInitialised()) return std::nullopt;
  auto p = std::make_unique<Pipeline>();
  GstElement* source = gst::make("filesrc");
  GstElement* decoder = gst::make("decodebin");
  p->sink = gst::make("appsink");
  if (!source || !decoder || !p->sink) {
    if (source) gst_object_unref(source);
    if (decoder) gst_object_unref(decoder);
    return std::nullopt;
  }
  gst_object_ref_sink(p->sink);
  p->pipeline.reset(gst_pipeline_new(nullptr));
  g_object_set(source, "location", path.c_str(), nullptr);
  GstCaps* bgra = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRA", nullptr);
  g_object_set(p->sink, "caps", bgra, "sync", FALSE, "max-buffers", 2u, "drop", FALSE, nullptr);
  gst_caps_unref(bgra);
  if (!gst::addAndLink(GST_BIN(p->pipeline.get()), {source, decoder})) return std::nullopt;
  gst::limitDecoderThreads(decoder);
  // The chat's clips are baseline H.264: read without libav, whose libraries stay private for good.
  gst::preferLightDecoders(decoder);
  gst::widenForUnknownFormats(decoder);
  gst::neverFetch(decoder);
  g_signal_connect(decoder, "pad-added", G_CALLBACK(linkDecodedPad), p.get());

  MovieReader reader;
  std::string orientation;
  if (gst_element_set_state(p->pipeline.get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) return std::nullopt;
  if (gst::waitFor(p->pipeline.get(), GST_MESSAGE_ASYNC_DONE, kPrerollSeconds, [&](const GstTagList* tags) {
        gchar* value = nullptr;
        if (gst_tag_list_get_string(tags, GST_TAG_IMAGE_ORIENTATION, &value) && value) orientation = value;
        g_free(value);
      }))
    return std::nullopt;
  if (p->sinkAdded) {
    GstSample* preroll = gst_app_sink_try_pull_preroll(GST_APP_SINK(p->sink), 0);
    GstVideoInfo info;
    if (preroll && gst_video_info_from_caps(&info, gst_sample_get_caps(preroll)) && info.width > 0 && info.height > 0 &&
        info.width <= kMaxSide && info.height <= kMaxSide) {
      reader.info_.width = info.width;
      reader.info_.height = info.height;
      const int fps = info.fps_d > 0 ? info.fps_n / info.fps_d : 0;
      reader.info_.framesPerSecond = fps > 0 && fps <= 240 ? fps : 30;
    }
    if (preroll) gst_sample_unref(preroll);
  }
  reader.info_.transform = transformOfTag(orientation);
  gint64 duration = 0;
  if (gst_element_query_duration(p->pipeline.get(), GST_FORMAT_TIME, &duration) && duration > 0)
    reader.info_.durationSeconds = static_cast<double>(duration) / GST_SECOND;
  if (gst_element_set_state(p->pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return std::nullopt;
  reader.pipeline_ = std::move(p);
  return reader;
}

std::optional<PixelBuffer> MovieReader::copyNextFrame() {
  if (!pipeline_ || !hasVideoTrack() || pipeline_->ended) return std::nullopt;
  auto* sink = GST_APP_SINK(pipeline_->sink);
  // Short waits, so a stream that broke on the way ends the read at once.
  for (double waited = 0; waited < kFrameSeconds; waited += 0.05) {
    if (GstSample* sample = gst_app_sink_try_pull_sample(sink, 50 * GST_MSECOND)) {
      auto frame = pixelsOfSample(sample);
      gst_sample_unref(sample);
      if (frame) return frame;
      break;
    }
    if (gst_app_sink_is_eos(sink) || gst::pendingError(pipeline_->pipeline.get())) break;
  }
  pipeline_->ended = true;
  return std::nullopt;
}

std::optional<PixelBuffer> firstFrameOfMovie(const std::string& path, MovieTransform* transform) {
  auto reader = MovieReader::open(path);
  if (!reader || !reader->hasVideoTrack()) return std::nullopt;
  if (transform) *transform = reader->info().transform;
  return reader->copyNextFrame();
}

bool writeMovie(const std::string& path, const MovieInfo& info, const std::vector<PixelBuffer>& frames) {
  if (frames.empty() || info.framesPerSecond <= 0 || info.width <= 0 || info.height <= 0) return false;
  if (!gst::ensureInitialised()) return false;
  for (const auto& f : frames)
    if (f.width != info.width || f.height != info.height || f.bytesPerRow < f.width * 4 ||
        f.bytes.size() < static_cast<std::size_t>(f.bytesPerRow) * f.height)
      return false;
  const auto orientation = orientationOfTransform(info.transform);
  const PixelBuffer probe = turnedPixelBuffer(frames.front(), orientation);
  // 4:2:0 pictures have even sides: an odd last row or column is left out.
  const int width = probe.width & ~1, height = probe.height & ~1;
  if (width < 2 || height < 2) return false;

  gst::PipelinePtr pipeline(gst_pipeline_new(nullptr));
  GstElement* source = gst::make("appsrc");
  GstElement* convert = gst::make("videoconvert");
  GstElement* scale = gst::make("videoscale");
  GstElement* filter = gst::make("capsfilter");
  if (!pipeline || !gst::addAndLink(GST_BIN(pipeline.get()), {source, convert, scale, filter})) return false;
  GstElement* encoder =
      gst::addH264Mp4File(GST_BIN(pipeline.get()), filter, path, static_cast<unsigned>(info.framesPerSecond * 2));
  if (!encoder) return false;
  GstCaps* input = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRA", "width", G_TYPE_INT, width,
                                       "height", G_TYPE_INT, height, "framerate", gst::fractionType(),
                                       info.framesPerSecond, 1, nullptr);
  g_object_set(source, "caps", input, "format", GST_FORMAT_TIME, nullptr);
  gst_caps_unref(input);
  // The encoder takes no side under 16: a smaller picture is scaled up to it.
  GstCaps* planar = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width", G_TYPE_INT,
                                        std::max(kSmallestSide, width), "height", G_TYPE_INT,
                                        std::max(kSmallestSide, height), nullptr);
  g_object_set(filter, "caps", planar, nullptr);
  gst_caps_unref(planar);
  // Chat videos are short: a constant quality keeps small pictures sharp.
  gst_util_set_object_arg(G_OBJECT(encoder), "pass", "qual");
  g_object_set(encoder, "quantizer", 20u, nullptr);
  if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return false;

  const GstClockTime frameTime = GST_SECOND / static_cast<GstClockTime>(info.framesPerSecond);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const PixelBuffer upright = i == 0 ? probe : turnedPixelBuffer(frames[i], orientation);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, static_cast<gsize>(width) * height * 4, nullptr);
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_WRITE);
    for (int y = 0; y < height; ++y)
      std::memcpy(map.data + static_cast<std::size_t>(y) * width * 4,
                  upright.bytes.data() + static_cast<std::size_t>(y) * upright.bytesPerRow,
                  static_cast<std::size_t>(width) * 4);
    gst_buffer_unmap(buffer, &map);
    GST_BUFFER_PTS(buffer) = i * frameTime;
    GST_BUFFER_DURATION(buffer) = frameTime;
    if (gst_app_src_push_buffer(GST_APP_SRC(source), buffer) != GST_FLOW_OK) return false;
  }
  gst_app_src_end_of_stream(GST_APP_SRC(source));
  const bool written = !gst::waitFor(pipeline.get(), GST_MESSAGE_EOS, kWriteSeconds);
  pipeline.reset();
  std::error_code ec;
  return written && std::filesystem::file_size(path, ec) > 0 && !ec;
}

bool movieExportPresetCompatible(const std::string& source) {
  const auto reader = MovieReader::open(source);
  return reader && reader->hasVideoTrack();
}

MovieExportStatus exportMovieMediumQuality(const std::string& source, const std::string& destination) {
  std::error_code ec;
  if (std::filesystem::exists(destination, ec)) return MovieExportStatus::Failed;
  auto reader = MovieReader::open(source);
  if (!reader || !reader->hasVideoTrack()) return MovieExportStatus::Failed;
  MovieInfo out = reader->info();
  out.width = std::max(2, out.width / 2);
  out.height = std::max(2, out.height / 2);
  out.transform = {};  // the frames come out of the reader as stored; their turn goes with them
  MovieTransform turn = reader->info().transform;
  std::vector<PixelBuffer> frames;
  while (auto f = reader->copyNextFrame()) {
    PixelBuffer half{out.width, out.height, out.width * 4, {}};
    half.bytes.resize(static_cast<std::size_t>(half.bytesPerRow) * half.height);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        std::memcpy(&half.bytes[static_cast<std::size_t>(y) * half.bytesPerRow + x * 4],
                    &f->bytes[static_cast<std::size_t>(std::min(y * 2, f->height - 1)) * f->bytesPerRow +
                              std::min(x * 2, f->width - 1) * 4],
                    4);
    frames.push_back(std::move(half));
  }
  const double expected = reader->info().durationSeconds * reader->nominalFrameRate();
  // A file that breaks before its stated end is no movie to send.
  const bool whole = !frames.empty() && (expected <= 0 || static_cast<double>(frames.size()) + 1 >= expected * 0.9);
  out.transform = turn;
  if (!whole || !writeMovie(destination, out, frames)) {
    std::filesystem::remove(destination, ec);
    return MovieExportStatus::Failed;
  }
  return MovieExportStatus::Completed;
}

}  // namespace media
