#pragma once
// Small helpers over GStreamer shared by the media layer: one initialisation per process, owning
// handles, element making and the bus's verdict on a pipeline. Pipelines are built element by
// element (never from a description string), so a path or an address cannot change a pipeline's
// shape. Any thread.

#include "Media/GstStart.h"

#include <gst/gst.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace media::gst {

// Initialises GStreamer once; false when it cannot start (no plugins). It starts with the plugins
// chooseUsedPlugins named, else with every installed one, as it would by itself. It never changes
// the environment: the first media may come on any thread while others read it.
bool ensureInitialised();

// The plugins the pipelines here are made of (file names without "libgst" and ".so"); those not
// installed are missing from the full set as well. libav (the file readers' H.264 decoder) stays
// in: loaded without its registry entry it makes about 7 MB more of its elements' records.
// The app's pipelines open no address themselves (streams come through StreamFeed.h, and HLS is
// read there, not by a demuxer); where an address is fetched by an element (a window's web engine
// with every plugin), it is libcurl's source ("curl"), not libsoup's: the soup source could crash
// its session thread when a pipeline stopped while a download was in flight.
inline constexpr const char* kUsedPlugins[] = {
    "coreelements", "playback", "app", "typefindfunctions", "videoconvertscale", "audioconvert", "audioresample",
    "autodetect", "pulseaudio", "alsa", "pipewire", "jack", "oss4", "ossaudio", "curl", "mpegtsdemux", "isomp4", "videoparsersbad", "audioparsers", "openh264", "faad", "libav", "wavparse", "x264",
    "video4linux2"};
// The private folder GStreamer started with; none when it started with every installed plugin.
const std::optional<std::string>& privatePluginFolder();
// Adds every installed plugin to the registry, once: for a format or an element outside the
// used set. True when plugins came in by this call.
bool widenToEveryPlugin();
// `decodeBin` (a decodebin, before it starts) widens the registry to every installed plugin when
// a format needs one the used set lacks, so what plays with the full set plays with the small one.
// An address's scheme never does.
void widenForUnknownFormats(GstElement* decodeBin);

// `decodeBin` (a decodebin, before it starts) never picks an element that fetches by itself: an
// adaptive demuxer (it opens the addresses inside what it reads) or any URI handler. What a
// pipeline reads comes from its own source alone, whatever the bytes say they are.
void neverFetch(GstElement* decodeBin);

// The fraction and range types: GST_TYPE_FRACTION and GST_TYPE_INT_RANGE read variables of
// GStreamer's library, which its first-call stubs (GstLibrary.h) cannot stand for; its functions
// for the same types can.
inline GType fractionType() { return gst_fraction_get_type(); }
inline GType intRangeType() { return gst_int_range_get_type(); }

struct ObjectUnref {
  void operator()(gpointer object) const {
    if (object) gst_object_unref(object);
  }
};
// A pipeline that is set to NULL (its threads stopped) before it is dropped.
struct PipelineStop {
  void operator()(GstElement* pipeline) const;
};
using PipelinePtr = std::unique_ptr<GstElement, PipelineStop>;

// A new element of `factory`; none when no installed plugin has it.
GstElement* make(const char* factory, const char* name = nullptr);

// Adds the elements to `bin` and links them in order; false when a link fails.
bool addAndLink(GstBin* bin, std::initializer_list<GstElement*> chain);

// Waits up to `seconds` for the pipeline to reach `until` (an ASYNC_DONE or EOS message): none
// when it got there, else the reason (an error message, or "timed out"). Tag messages seen on
// the way go to `onTags` when one is given.
std::optional<std::string> waitFor(GstElement* pipeline, GstMessageType until, double seconds,
                                   const std::function<void(const GstTagList*)>& onTags = {});
// The first error the pipeline posted so far, without waiting.
std::optional<std::string> pendingError(GstElement* pipeline);

// The video decoders that `decodeBin` (a decodebin or uridecodebin, before it starts) picks decode
// on at most two threads. By default they start one per processor, each with its own copy of the
// decoder's state (about 1 MB apiece), for pictures that two threads decode in real time.
void limitDecoderThreads(GstElement* decodeBin);
// The most threads a video decoder of such a bin uses.
constexpr int kDecoderThreads = 2;

// `decodeBin` (before it starts) takes H.264 and AAC with OpenH264 and faad where they are
// installed, before libav. A libav decoder brings the whole libav family into the process (its
// filter library alone links speech synthesis and SVG rendering): about 6 MB of library pages the
// loader makes private, from the first video on, for good. The two give the same pictures and the
// same sound (less the first frame of encoder delay); libav still takes what they refuse (other
// profiles and formats). H.264 of a stated profile beyond the baseline ones keeps the bin's
// order: OpenH264 decodes B-frames wrongly and gives a short such file no picture.
void preferLightDecoders(GstElement* decodeBin);
inline constexpr const char* kLightDecoders[] = {"openh264dec", "faad"};

// For a decoder's new pad: its media kind ("video/x-raw", "audio/x-raw", ...).
std::string padKind(GstPad* pad);
// Links a decoder's pad to `first`'s sink pad.
void linkPad(GstPad* pad, GstElement* first);
// A stream nobody wants: a silent sink added to `bin` in its state, `pad` linked to it.
void drainPad(GstBin* bin, GstPad* pad);
// H.264 in an MP4 file at `path` after `from` (raw 4:2:0 pictures): encoder, parser, muxer and
// file, added to `bin` and linked; `keyInterval` pictures at most between key frames (0: the
// encoder's own), `tune` the encoder's tuning (none: its default). The encoder (the bin's), for
// more settings; none when an element is missing.
GstElement* addH264Mp4File(GstBin* bin, GstElement* from, const std::string& path, unsigned keyInterval,
                    const char* tune = nullptr);

}  // namespace media::gst
