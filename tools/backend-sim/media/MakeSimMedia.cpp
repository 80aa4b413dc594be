// Makes the simulated back end's media at build time with GStreamer: the live rooms' test stream
// (a few seconds of moving colour bars and a tone, cut into MPEG-TS segments that the server
// loops as live) and the demo chat's video message (an MP4 of H.264 and AAC).
// Usage: make-sim-media OUTPUT_FOLDER
#include <gst/gst.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kSegments = 3;
constexpr double kSegmentSeconds = 2;
constexpr int kFramesPerSecond = 25;

bool run(const char* description, const std::string& location, const char* sinkName) {
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description, &error);
  if (!pipeline || error) {
    std::fprintf(stderr, "make-sim-media: %s\n", error ? error->message : "no pipeline");
    if (error) g_error_free(error);
    return false;
  }
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), sinkName);
  g_object_set(sink, "location", location.c_str(), nullptr);
  gst_object_unref(sink);
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND,
                                                   static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message && !ok) {
    gst_message_parse_error(message, &error, nullptr);
    std::fprintf(stderr, "make-sim-media: %s\n", error ? error->message : "error");
    if (error) g_error_free(error);
  }
  if (message) gst_message_unref(message);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-sim-media OUTPUT_FOLDER\n");
    return 2;
  }
  gst_init(nullptr, nullptr);
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  const int frames = static_cast<int>(kSegments * kSegmentSeconds * kFramesPerSecond);
  const int audioBuffers = static_cast<int>(kSegments * kSegmentSeconds * 48000 / 1024) + 1;
  // A key frame opens every segment, so each one decodes on its own.
  const std::string stream =
      "splitmuxsink name=out muxer-factory=mpegtsmux max-size-time=" +
      std::to_string(static_cast<long long>(kSegmentSeconds * 1e9)) +
      " videotestsrc num-buffers=" + std::to_string(frames) +
      " pattern=smpte horizontal-speed=3 ! video/x-raw,width=320,height=180,framerate=" +
      std::to_string(kFramesPerSecond) +
      "/1 ! videoconvert ! video/x-raw,format=I420 ! x264enc speed-preset=ultrafast bitrate=400 bframes=0 key-int-max=" +
      std::to_string(static_cast<int>(kSegmentSeconds * kFramesPerSecond)) +
      " ! h264parse ! out.video audiotestsrc num-buffers=" + std::to_string(audioBuffers) +
      " samplesperbuffer=1024 freq=440 volume=0.2 ! audio/x-raw,rate=48000,channels=1 ! audioconvert ! avenc_aac"
      " ! aacparse ! out.audio_0";
  if (!run(stream.c_str(), (out / "live-segment-%d.ts").string(), "out")) return 1;
  const std::string video =
      // An orange ball on dark blue, starting at the centre and drifting to the lower right; the
      // picture is the lower right of that, so the first frame (the message's cover) shows the
      // ball beside the play badge, not under it, and the ball stays in sight to the end.
      "mp4mux name=mux ! filesink name=file videotestsrc num-buffers=75 pattern=ball "
      "background-color=0xff20324f foreground-color=0xfff5a623 ! video/x-raw,width=320,height=240,framerate=25/1 ! "
      "videocrop left=96 top=72 ! videoscale ! "
      "video/x-raw,width=320,height=240 ! videoconvert ! video/x-raw,format=I420 ! "
      "x264enc speed-preset=ultrafast bitrate=300 bframes=0 ! h264parse ! mux.video_0 "
      "audiotestsrc num-buffers=71 samplesperbuffer=1024 freq=660 volume=0.2 ! audio/x-raw,rate=48000,channels=1 ! "
      "audioconvert ! avenc_aac ! aacparse ! mux.audio_0";
  if (!run(video.c_str(), (out / "chat-video.mp4").string(), "file")) return 1;
  for (int i = 0; i < kSegments; ++i)
    if (!std::filesystem::exists(out / ("live-segment-" + std::to_string(i) + ".ts"))) {
      std::fprintf(stderr, "make-sim-media: segment %d missing\n", i);
      return 1;
    }
  return 0;
}
