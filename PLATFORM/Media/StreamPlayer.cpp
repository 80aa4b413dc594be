#include "Media/StreamPlayer.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/WorkInFlight.h"
#include "Media/Gst.h"
#include "Media/MediaAddress.h"
#include "Media/MediaDevices.h"
#include "Media/StreamFeed.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace media {

namespace {
// Headless pictures come five a second: slower than the run loop's frame limit, so a playing
// stream does not keep a scripted wait from ending. The window takes every frame.
constexpr double kHeadlessTick = 0.2;
constexpr double kDesktopTick = 1.0 / 30;
constexpr int kLargestSide = 640;
// What the sink holds for a stream that names no picture rate.
constexpr guint kPicturesAheadOfUnknownRate = 8;
constexpr guint kMostPicturesAhead = 16;
// A stream that neither shows a picture nor fails (sound only, a stalled server) stops counting
// as work in flight after this long.
constexpr double kFirstPictureWait = 10;
// What the decoder's queues hold before the demuxer waits.
constexpr guint kDecoderQueueBytes = 2u << 20;
constexpr guint64 kDecoderQueueTime = 2 * GST_SECOND;
std::atomic<int> pipelinesAliveCount{0};
}  // namespace

int StreamPlayer::pipelinesAlive() { return pipelinesAliveCount.load(); }

struct StreamPlayer::Pipeline {
  // Where the decoder waits while the sink holds as many pictures as it may. The sink's own limit
  // would make it wait inside the sink, holding the lock that a pause or a resume takes: the main
  // thread, the only one that takes pictures out, would then wait for itself. Before the sink, the
  // wait holds nothing a state change needs.
  struct Gate {
    std::mutex mutex;
    std::condition_variable room;
    std::uint64_t passed = 0;  // pictures let into the sink
    std::uint64_t taken = 0;   // pictures pulled out of it
    guint limit = kPicturesAheadOfUnknownRate;
    bool closing = false;  // the pipeline stops: nothing waits any more
    std::shared_ptr<std::atomic<std::uint64_t>> decoded;

    // On the streaming thread, for each picture going into the sink.
    void letIn() {
      std::unique_lock lock(mutex);
      room.wait(lock, [this] { return closing || passed - taken < limit; });
      ++passed;
      ++*decoded;
    }
    void tookOne() {
      {
        std::lock_guard lock(mutex);
        ++taken;
      }
      room.notify_one();
    }
    void close() {
      {
        std::lock_guard lock(mutex);
        closing = true;
      }
      room.notify_all();
    }
  };

  gst::PipelinePtr pipeline;
  GstElement* sink = nullptr;  // the pictures' app sink, our own reference
  std::shared_ptr<std::atomic<std::uint64_t>> sound;
  Gate gate;
  double tick = kHeadlessTick;  // the timer's interval, seconds
  std::weak_ptr<StreamPlayer>* owner = nullptr;  // for the bus handler, freed with the bus's handler
  bool videoLinked = false;
  bool audioLinked = false;
  GstSample* held = nullptr;  // the next picture, pulled but not yet due
  std::unique_ptr<StreamFeed> feed;  // for an address; none for a file
  // Lets every thread of the pipeline go without waiting for them.
  void release() {
    gate.close();
    if (feed) feed->stop();
  }
  // Waits for the pipeline's threads and the feed's: off the main thread.
  ~Pipeline() {
    if (held) gst_sample_unref(held);
    release();
    pipeline.reset();
    feed.reset();
    if (sink) gst_object_unref(sink);
  }
  // The next picture in the sink, if one is there.
  GstSample* pull() {
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 0);
    if (sample) gate.tookOne();
    return sample;
  }
};

unsigned StreamPlayer::picturesHeldAhead() const {
  if (!pipeline_) return 0;
  std::lock_guard lock(pipeline_->gate.mutex);
  return pipeline_->gate.limit;
}

namespace {

// Each decoded picture waiting in the sink is a whole 4:2:0 frame: it holds what one tick takes at
// the stream's rate and two more, so a tick that comes late catches up on the next ones.
guint picturesAheadFor(GstPad* pad, double tick) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  gint num = 0, den = 0;
  const bool rated = caps && !gst_caps_is_empty(caps) &&
                     gst_structure_get_fraction(gst_caps_get_structure(caps, 0), "framerate", &num, &den) && num > 0 &&
                     den > 0;
  if (caps) gst_caps_unref(caps);
  if (!rated) return kPicturesAheadOfUnknownRate;
  const double perTick = std::ceil(tick * num / den - 1e-9);
  return static_cast<guint>(std::min<double>(perTick + 2, kMostPicturesAhead));
}

GstPadProbeReturn countBuffer(GstPad*, GstPadProbeInfo*, gpointer data) {
  ++*static_cast<std::atomic<std::uint64_t>*>(data);
  return GST_PAD_PROBE_OK;
}

GstPadProbeReturn letPictureIn(GstPad*, GstPadProbeInfo*, gpointer gate) {
  static_cast<StreamPlayer::Pipeline::Gate*>(gate)->letIn();
  return GST_PAD_PROBE_OK;
}

void linkStream(GstElement* decoder, GstPad* pad, gpointer data) {
  auto* p = static_cast<StreamPlayer::Pipeline*>(data);
  const std::string kind = gst::padKind(pad);
  GstBin* bin = GST_BIN(GST_ELEMENT_PARENT(decoder));
  GstElement* first = nullptr;
  if (kind.rfind("video/", 0) == 0 && !p->videoLinked) {
    GstElement* convert = gst::make("videoconvert");
    GstElement* scale = gst::make("videoscale");
    GstElement* filter = gst::make("capsfilter");
    if (!convert || !scale || !filter) return;
    // The sink holds the pictures as the decoder makes them (4:2:0, three eighths of their
    // BGRA size); only the one shown becomes BGRA.
    GstCaps* planar = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width", gst::intRangeType(),
                                          1, kLargestSide, "height", gst::intRangeType(), 1, kLargestSide,
                                          "pixel-aspect-ratio", gst::fractionType(), 1, 1, nullptr);
    g_object_set(filter, "caps", planar, nullptr);
    gst_caps_unref(planar);
    p->videoLinked = true;
    {
      const guint limit = picturesAheadFor(pad, p->tick);
      std::lock_guard lock(p->gate.mutex);
      p->gate.limit = limit;
    }
    if (!gst::addAndLink(bin, {convert, scale, filter, p->sink})) return;
    GstPad* into = gst_element_get_static_pad(p->sink, "sink");
    gst_pad_add_probe(into, GST_PAD_PROBE_TYPE_BUFFER, letPictureIn, &p->gate, nullptr);
    gst_object_unref(into);
    for (GstElement* e : {p->sink, filter, scale, convert}) gst_element_sync_state_with_parent(e);
    first = convert;
  } else if (kind.rfind("audio/", 0) == 0 && !p->audioLinked) {
    GstElement* convert = gst::make("audioconvert");
    GstElement* resample = gst::make("audioresample");
    GstElement* out = usesDesktopDevices() ? gst::make("autoaudiosink") : gst::make("fakesink");
    if (!convert || !resample || !out) return;
    if (!usesDesktopDevices()) g_object_set(out, "sync", FALSE, nullptr);
    p->audioLinked = true;
    if (!gst::addAndLink(bin, {convert, resample, out})) return;
    GstPad* input = gst_element_get_static_pad(resample, "src");
    gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_BUFFER, countBuffer, p->sound.get(), nullptr);
    gst_object_unref(input);
    for (GstElement* e : {out, resample, convert}) gst_element_sync_state_with_parent(e);
    first = convert;
  } else {
    return gst::drainPad(bin, pad);
  }
  gst::linkPad(pad, first);
}

// On a streaming thread: the end or an error goes to the main thread.
GstBusSyncReply onBusMessage(GstBus*, GstMessage* message, gpointer data) {
  // A message the handler drops is the handler's to free. Each holds its sender, so one left
  // behind keeps the whole pipeline (decoders, picture buffers) after the player has stopped.
  std::unique_ptr<GstMessage, decltype(&gst_message_unref)> dropped(message, gst_message_unref);
  const auto type = GST_MESSAGE_TYPE(message);
  if (type == GST_MESSAGE_ASYNC_DONE && GST_IS_PIPELINE(GST_MESSAGE_SRC(message))) {
    const std::weak_ptr<StreamPlayer> owner = *static_cast<std::weak_ptr<StreamPlayer>*>(data);
    dispatch::main().async([owner] {
      if (auto self = owner.lock()) self->settled();
    });
    return GST_BUS_DROP;
  }
  if (type != GST_MESSAGE_EOS && type != GST_MESSAGE_ERROR) return GST_BUS_DROP;
  std::string reason = "the stream ended";
  if (type == GST_MESSAGE_ERROR) {
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    reason = error && error->message ? error->message : "error";
    if (error) g_error_free(error);
  }
  const std::weak_ptr<StreamPlayer> owner = *static_cast<std::weak_ptr<StreamPlayer>*>(data);
  dispatch::main().async([owner, failed = type == GST_MESSAGE_ERROR, reason] {
    if (auto self = owner.lock()) failed ? self->ended(true, reason) : self->reachedEnd();
  });
  return GST_BUS_DROP;
}

// The sample's picture, converted to BGRA straight into the picture's own pixels.
ui::ImagePtr pictureOfSample(GstSample* sample) {
  GstVideoInfo in;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (!buffer || !gst_video_info_from_caps(&in, gst_sample_get_caps(sample))) return nullptr;
  const int width = GST_VIDEO_INFO_WIDTH(&in), height = GST_VIDEO_INFO_HEIGHT(&in);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  // Cairo's ARGB32 is BGRA in memory on little-endian; an opaque picture needs no premultiplying.
  GstVideoInfo out;
  gst_video_info_set_format(&out, GST_VIDEO_FORMAT_BGRA, width, height);
  // The converter changes formats and colours only: the rest follows the stream.
  out.fps_n = in.fps_n;
  out.fps_d = in.fps_d;
  out.par_n = in.par_n;
  out.par_d = in.par_d;
  out.interlace_mode = in.interlace_mode;
  out.stride[0] = cairo_image_surface_get_stride(surface.get());
  out.size = static_cast<gsize>(out.stride[0]) * height;
  cairo_surface_flush(surface.get());
  std::unique_ptr<GstBuffer, decltype(&gst_buffer_unref)> target(
      gst_buffer_new_wrapped_full(GstMemoryFlags(0), cairo_image_surface_get_data(surface.get()), out.size, 0, out.size,
                                  nullptr, nullptr),
      gst_buffer_unref);
  std::unique_ptr<GstVideoConverter, decltype(&gst_video_converter_free)> converter(
      gst_video_converter_new(&in, &out, nullptr), gst_video_converter_free);
  GstVideoFrame from, to;
  if (!converter || !gst_video_frame_map(&from, &in, buffer, GST_MAP_READ)) return nullptr;
  const bool mapped = gst_video_frame_map(&to, &out, target.get(), GST_MAP_WRITE);
  if (mapped) {
    gst_video_converter_frame(converter.get(), &from, &to);
    gst_video_frame_unmap(&to);
  }
  gst_video_frame_unmap(&from);
  if (!mapped) return nullptr;
  cairo_surface_mark_dirty(surface.get());
  return ui::Image::fromSurface(surface.get());
}

}  // namespace

std::shared_ptr<StreamPlayer> StreamPlayer::refused(const std::string& reason) {
  foundation::log::warn("stream player: refused {}", reason);
  std::shared_ptr<StreamPlayer> player(new StreamPlayer());
  player->over_ = true;
  std::weak_ptr<StreamPlayer> weak = player;
  dispatch::main().async([weak, reason] {
    if (auto self = weak.lock())
      if (auto listener = self->listener_.lock()) listener->streamPlayerEnded(true, "refused " + reason);
  });
  return player;
}

std::shared_ptr<StreamPlayer> StreamPlayer::start(const std::string& url, std::weak_ptr<StreamPlayerListener> listener) {
  if (const auto refusal = mediaAddressRefusal(url)) {
    auto player = refused(*refusal);
    player->listener_ = std::move(listener);
    return player;
  }
  const auto file = ownMediaFile(url);
  if (!gst::ensureInitialised()) return nullptr;
  GstElement* source = gst::make(file ? "filesrc" : "appsrc");
  GstElement* decoder = gst::make("decodebin");
  GstElement* sink = gst::make("appsink");
  if (!source || !decoder || !sink) {
    for (GstElement* e : {source, decoder, sink})
      if (e) gst_object_unref(e);
    return nullptr;
  }
  std::shared_ptr<StreamPlayer> player(new StreamPlayer());
  player->listener_ = std::move(listener);
  auto p = std::make_unique<Pipeline>();
  p->sound = player->sound_;
  p->gate.decoded = player->decoded_;
  p->sink = GST_ELEMENT(gst_object_ref_sink(sink));
  // The run loop's timer paces the pictures: the sink holds a few (as many as the stream's rate
  // needs) and the gate before it lets the decoder wait, so the sink itself never waits for room.
  // Nor does it hold the end back until they are taken: it would wait holding the lock a state
  // change needs, and a resume after the end arrived in a pause would never return. The player
  // ends itself once the sink is empty instead.
  p->tick = usesDesktopDevices() ? kDesktopTick : kHeadlessTick;
  g_object_set(p->sink, "sync", FALSE, "max-buffers", 0u, "drop", FALSE, "wait-on-eos", FALSE, nullptr);
  p->pipeline.reset(gst_pipeline_new(nullptr));
  ++pipelinesAliveCount;
  g_object_weak_ref(G_OBJECT(p->pipeline.get()), [](gpointer, GObject*) { --pipelinesAliveCount; }, nullptr);
  if (file) {
    g_object_set(source, "location", file->c_str(), nullptr);
  } else {
    g_object_set(source, "stream-type", GST_APP_STREAM_TYPE_STREAM, "format", GST_FORMAT_BYTES, nullptr);
  }
  g_object_set(decoder, "max-size-bytes", kDecoderQueueBytes, "max-size-time", kDecoderQueueTime, nullptr);
  if (!gst::addAndLink(GST_BIN(p->pipeline.get()), {source, decoder})) return nullptr;
  gst::limitDecoderThreads(decoder);
  gst::preferLightDecoders(decoder);
  // Only the app's own files may bring in a plugin outside the used set, for their format.
  if (file) gst::widenForUnknownFormats(decoder);
  gst::neverFetch(decoder);
  g_signal_connect(decoder, "pad-added", G_CALLBACK(linkStream), p.get());
  p->owner = new std::weak_ptr<StreamPlayer>(player);
  std::unique_ptr<GstBus, gst::ObjectUnref> bus(gst_element_get_bus(p->pipeline.get()));
  gst_bus_set_sync_handler(bus.get(), onBusMessage, p->owner,
                           [](gpointer data) { delete static_cast<std::weak_ptr<StreamPlayer>*>(data); });
  player->pipeline_ = std::move(p);
  player->workToken_ = foundation::beginWorkInFlight();
  // The pipeline prerolls first and the player asks for PLAYING once that settled: a PLAYING asked
  // for up front is left to the bin to reach by itself after its late-added sinks preroll, and under
  // load it could stay PAUSED for good, its pictures flowing but the end never posted.
  const GstStateChangeReturn started = gst_element_set_state(player->pipeline_->pipeline.get(), GST_STATE_PAUSED);
  if (started == GST_STATE_CHANGE_FAILURE) {
    player->workToken_.reset();
    player->over_ = true;
    std::weak_ptr<StreamPlayer> weak = player;
    dispatch::main().async([weak] {
      if (auto self = weak.lock()) self->ended(true, "the stream cannot start");
    });
    return player;
  }
  // The app source takes data once it has started: the feed begins after.
  if (!file) player->pipeline_->feed = std::make_unique<StreamFeed>(url, source);
  player->settling_ = started == GST_STATE_CHANGE_ASYNC;
  player->applyWantedState();
  std::weak_ptr<StreamPlayer> weak = player;
  player->startedAt_ = foundation::Clock::current().now();
  player->timer_ = foundation::Timer::scheduledTimerWithTimeInterval(
      player->pipeline_->tick, true, [weak](foundation::Timer&) {
        if (auto self = weak.lock()) self->tick();
      });
  foundation::log::debug("stream player: starting {}", file ? "a file of the data folder" : url.substr(0, url.find_first_of("?#")));
  return player;
}

StreamPlayer::~StreamPlayer() { stop(); }

void StreamPlayer::tick() {
  if (over_ || paused_ || !pipeline_) return;
  const double now = foundation::Clock::current().now();
  if (now - startedAt_ >= kFirstPictureWait) workToken_.reset();
  const auto ptsOf = [](GstSample* sample) -> std::int64_t {
    GstBuffer* b = gst_sample_get_buffer(sample);
    return b && GST_BUFFER_PTS_IS_VALID(b) ? static_cast<std::int64_t>(GST_BUFFER_PTS(b)) : -1;
  };
  GstSample* due = nullptr;
  GstSample*& held = pipeline_->held;
  if (!held) held = pipeline_->pull();
  // Every picture whose time has come on the run loop's clock goes by; the last of them shows.
  while (held) {
    const std::int64_t pts = ptsOf(held);
    // A millisecond's grace: the clock's seconds do not add up exactly in nanoseconds.
    const auto elapsed = static_cast<std::int64_t>((now - clockStart_) * GST_SECOND) + GST_MSECOND;
    if (clockStart_ < 0) {
      clockStart_ = now;
      firstPts_ = pts;
    } else if (pts >= 0 && (pts < lastPts_ || pts - firstPts_ > elapsed + 5 * GST_SECOND)) {
      firstPts_ = pts - elapsed;  // the stream's time jumped (a live loop starting over): follow it
    } else if (pts >= 0 && pts - firstPts_ > elapsed) {
      break;  // not yet
    }
    lastPts_ = pts;
    if (due) gst_sample_unref(due);
    due = held;
    held = pipeline_->pull();
  }
  if (!held && endReached_) {
    if (due) showSample(due);
    ended(false, "the stream ended");
    return;
  }
  if (due) showSample(due);
}

void StreamPlayer::showSample(GstSample* due) {
  auto picture = pictureOfSample(due);
  gst_sample_unref(due);
  if (!picture) return;
  if (pictures_++ == 0) foundation::log::info("stream player: first picture {}x{}", picture->pixelWidth(), picture->pixelHeight());
  if (!soundLogged_ && sound_->load() > 0) {
    soundLogged_ = true;
    foundation::log::info("stream player: sound reached the {} sink", usesDesktopDevices() ? "desktop's" : "silent");
  }
  if (auto listener = listener_.lock()) listener->streamPlayerShowsPicture(picture);
  workToken_.reset();
}

void StreamPlayer::reachedEnd() {
  if (over_) return;
  endReached_ = true;
  if (!paused_) tick();
}

void StreamPlayer::pause() {
  if (paused_ || over_ || !pipeline_) return;
  paused_ = true;
  pausedAt_ = foundation::Clock::current().now();
  applyWantedState();
}

void StreamPlayer::resume() {
  if (!paused_ || over_ || !pipeline_) return;
  paused_ = false;
  if (clockStart_ >= 0) clockStart_ += foundation::Clock::current().now() - pausedAt_;
  applyWantedState();
}

void StreamPlayer::settled() {
  if (over_ || !pipeline_) return;
  settling_ = false;
  applyWantedState();
}

void StreamPlayer::applyWantedState() {
  GstElement* pipeline = pipeline_->pipeline.get();
  const GstState wanted = paused_ ? GST_STATE_PAUSED : GST_STATE_PLAYING;
  // A pause may always go in; PLAYING waits for the change in flight (a preroll, or a pause whose
  // sink had no picture to hold) to settle, else the bin is left to reach it by itself.
  if (settling_ && wanted == GST_STATE_PLAYING) return;
  GstState current = GST_STATE_VOID_PENDING, pending = GST_STATE_VOID_PENDING;
  gst_element_get_state(pipeline, &current, &pending, 0);
  if (current == wanted && pending == GST_STATE_VOID_PENDING) return;
  if (gst_element_set_state(pipeline, wanted) == GST_STATE_CHANGE_ASYNC) settling_ = true;
}

void StreamPlayer::stop() {
  if (timer_) timer_->invalidate();
  timer_.reset();
  over_ = true;
  workToken_.reset();
  if (!pipeline_) return;
  // Stopping waits for the pipeline's threads (a demuxer mid-parse, a fetch mid-answer): never on
  // the main thread. Nothing it runs reaches back to this player but through the main queue.
  pipeline_->release();
  std::shared_ptr<Pipeline> stopping(pipeline_.release());
  dispatch::background().async([stopping]() mutable { stopping.reset(); });
}

void StreamPlayer::ended(bool failed, const std::string& reason) {
  if (over_ && !pipeline_) return;  // stopped meanwhile
  const auto sound = sound_->load();
  if (sound > 0) foundation::log::info("stream player: {} sound buffers reached the sink", sound);
  if (failed) foundation::log::warn("stream player: {}", reason);
  stop();
  if (auto listener = listener_.lock()) listener->streamPlayerEnded(failed, reason);
}

}  // namespace media
