#include "Media/DesktopSound.h"

#include "Foundation/Log.h"
#include "Media/Gst.h"

#include <gst/app/gstappsink.h>

#include <algorithm>

namespace media {

namespace {

GstPadProbeReturn countPlayed(GstPad*, GstPadProbeInfo*, gpointer data) {
  ++*static_cast<std::atomic<std::uint64_t>*>(data);
  return GST_PAD_PROBE_OK;
}

void linkAudio(GstElement*, GstPad* pad, gpointer data) {
  GstPad* input = gst_element_get_static_pad(static_cast<GstElement*>(data), "sink");
  if (!gst_pad_is_linked(input)) gst_pad_link(pad, input);
  gst_object_unref(input);
}

}  // namespace

struct SoundPlayback::Pipeline {
  gst::PipelinePtr pipeline;
};

std::unique_ptr<SoundPlayback> SoundPlayback::start(const std::string& path) {
  GstElement* source = gst::make("filesrc");
  GstElement* decoder = gst::make("decodebin");
  GstElement* convert = gst::make("audioconvert");
  GstElement* resample = gst::make("audioresample");
  GstElement* sink = gst::make("autoaudiosink");
  std::unique_ptr<SoundPlayback> playback(new SoundPlayback());
  playback->pipeline_ = std::make_unique<Pipeline>();
  auto& pipeline = playback->pipeline_->pipeline;
  pipeline.reset(gst_pipeline_new(nullptr));
  if (!gst::addAndLink(GST_BIN(pipeline.get()), {source, decoder}) ||
      !gst::addAndLink(GST_BIN(pipeline.get()), {convert, resample, sink}))
    return nullptr;
  g_object_set(source, "location", path.c_str(), nullptr);
  gst::widenForUnknownFormats(decoder);
  gst::neverFetch(decoder);
  g_signal_connect(decoder, "pad-added", G_CALLBACK(linkAudio), convert);
  GstPad* out = gst_element_get_static_pad(resample, "src");
  gst_pad_add_probe(out, GST_PAD_PROBE_TYPE_BUFFER, countPlayed, playback->played_.get(), nullptr);
  gst_object_unref(out);
  if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return nullptr;
  return playback;
}

SoundPlayback::~SoundPlayback() {
  if (const auto played = played_->load()) foundation::log::info("sound playback: {} sound buffers reached the sink", played);
}

void SoundPlayback::pause() { gst_element_set_state(pipeline_->pipeline.get(), GST_STATE_PAUSED); }
void SoundPlayback::resume() { gst_element_set_state(pipeline_->pipeline.get(), GST_STATE_PLAYING); }

struct MicrophoneCapture::Pipeline {
  gst::PipelinePtr pipeline;
};

namespace {

GstFlowReturn takeSamples(GstAppSink* sink, gpointer data) {
  auto* store = static_cast<MicrophoneCapture::Store*>(data);
  GstSample* sample = gst_app_sink_pull_sample(sink);
  if (!sample) return GST_FLOW_EOS;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstMapInfo map;
  if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    const auto* first = reinterpret_cast<const std::int16_t*>(map.data);
    std::lock_guard lock(store->mutex);
    store->samples.insert(store->samples.end(), first, first + map.size / 2);
    gst_buffer_unmap(buffer, &map);
  }
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

}  // namespace

std::unique_ptr<MicrophoneCapture> MicrophoneCapture::start() {
  GstElement* source = gst::make("autoaudiosrc");
  GstElement* convert = gst::make("audioconvert");
  GstElement* resample = gst::make("audioresample");
  GstElement* filter = gst::make("capsfilter");
  GstElement* sink = gst::make("appsink");
  std::unique_ptr<MicrophoneCapture> capture(new MicrophoneCapture());
  capture->pipeline_ = std::make_unique<Pipeline>();
  auto& pipeline = capture->pipeline_->pipeline;
  pipeline.reset(gst_pipeline_new(nullptr));
  if (!gst::addAndLink(GST_BIN(pipeline.get()), {source, convert, resample, filter, sink})) return nullptr;
  GstCaps* voice = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "rate", G_TYPE_INT, 8000,
                                       "channels", G_TYPE_INT, 1, "layout", G_TYPE_STRING, "interleaved", nullptr);
  g_object_set(filter, "caps", voice, nullptr);
  gst_caps_unref(voice);
  GstAppSinkCallbacks callbacks{};
  callbacks.new_sample = takeSamples;
  gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, capture->store_.get(), nullptr);
  if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return nullptr;
  // A source that cannot give voice samples says so at once.
  if (auto error = gst::waitFor(pipeline.get(), GST_MESSAGE_ASYNC_DONE, 0.5); error && *error != "timed out") {
    foundation::log::warn("microphone: {}", *error);
    return nullptr;
  }
  return capture;
}

MicrophoneCapture::~MicrophoneCapture() { stop(); }

void MicrophoneCapture::stop() {
  if (pipeline_) pipeline_->pipeline.reset();
}

std::vector<std::int16_t> MicrophoneCapture::samples() const {
  std::lock_guard lock(store_->mutex);
  return store_->samples;
}

std::vector<std::int16_t> MicrophoneCapture::lastSamples(std::size_t count) const {
  std::lock_guard lock(store_->mutex);
  const auto& all = store_->samples;
  return {all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end()};
}

}  // namespace media
