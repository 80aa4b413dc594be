#include "FrameEncoder.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <cstdio>
#include <cstring>

namespace simmedia {

namespace {

void report(GError* error, const char* fallback) {
  std::fprintf(stderr, "make-sim-media: %s\n", error ? error->message : fallback);
  if (error) g_error_free(error);
}

// Waits for the end of the stream or an error; true at the end.
bool finished(GstElement* pipeline) {
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message =
      gst_bus_timed_pop_filtered(bus, 120 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool ok = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message && !ok) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    report(error, "error");
  } else if (!message) {
    report(nullptr, "the encoder did not finish");
  }
  if (message) gst_message_unref(message);
  gst_object_unref(bus);
  return ok;
}

}  // namespace

bool encodeFilm(const Film& film, const DrawFrame& draw) {
  const std::string fps = std::to_string(film.framesPerSecond);
  const double seconds = double(film.frames) / film.framesPerSecond;
  const int soundBuffers = int(seconds * 48000 / 1024) + 1;
  // Baseline-friendly H.264 (no B frames), as the app's own reader takes without libav.
  const std::string description =
      "appsrc name=src format=time block=true max-bytes=2000000 caps=video/x-raw,format=BGRx,width=" +
      std::to_string(film.width) + ",height=" + std::to_string(film.height) + ",framerate=" + fps +
      "/1 ! videoconvert ! video/x-raw,format=I420 ! x264enc speed-preset=ultrafast bitrate=400 bframes=0 "
      "key-int-max=" + std::to_string(film.keyFrameEvery) + " ! h264parse ! " + film.videoPad +
      " audiotestsrc num-buffers=" + std::to_string(soundBuffers) +
      " samplesperbuffer=1024 wave=silence ! audio/x-raw,rate=48000,channels=1 ! audioconvert ! avenc_aac ! "
      "aacparse ! " + film.audioPad + " " + film.sink;
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (!pipeline || error) {
    report(error, "no pipeline");
    if (pipeline) gst_object_unref(pipeline);
    return false;
  }
  GstElement* source = gst_bin_get_by_name(GST_BIN(pipeline), "src");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, film.width, film.height);
  const int stride = cairo_image_surface_get_stride(surface);
  const gsize rowBytes = gsize(film.width) * 4, size = rowBytes * gsize(film.height);
  const GstClockTime frameTime = GST_SECOND / GstClockTime(film.framesPerSecond);
  bool pushed = true;
  for (int i = 0; i < film.frames && pushed; ++i) {
    cairo_t* cr = cairo_create(surface);
    draw(cr, i);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, size, nullptr);
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_WRITE);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    for (int y = 0; y < film.height; ++y) std::memcpy(map.data + rowBytes * gsize(y), pixels + stride * y, rowBytes);
    gst_buffer_unmap(buffer, &map);
    GST_BUFFER_PTS(buffer) = frameTime * GstClockTime(i);
    GST_BUFFER_DURATION(buffer) = frameTime;
    pushed = gst_app_src_push_buffer(GST_APP_SRC(source), buffer) == GST_FLOW_OK;
  }
  cairo_surface_destroy(surface);
  gst_app_src_end_of_stream(GST_APP_SRC(source));
  gst_object_unref(source);
  const bool ended = finished(pipeline);  // a refused buffer leaves its reason on the bus
  const bool ok = pushed && ended;
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return ok;
}

}  // namespace simmedia
