#include "Media/Gst.h"

#include <mutex>

namespace media::gst {

bool ensureInitialised() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    GError* error = nullptr;
    ok = gst_init_check(nullptr, nullptr, &error);
    if (error) g_error_free(error);
  });
  return ok;
}

void PipelineStop::operator()(GstElement* pipeline) const {
  if (!pipeline) return;
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
}

GstElement* make(const char* factory, const char* name) {
  if (!ensureInitialised()) return nullptr;
  return gst_element_factory_make(factory, name);
}

namespace {

void capThreadsOfNewElement(GstBin*, GstBin*, GstElement* element, gpointer) {
  GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads");
  if (spec && G_PARAM_SPEC_VALUE_TYPE(spec) == G_TYPE_INT && (spec->flags & G_PARAM_WRITABLE))
    g_object_set(element, "max-threads", kDecoderThreads, nullptr);
}

}  // namespace

void limitDecoderThreads(GstElement* decodeBin) {
  if (decodeBin && GST_IS_BIN(decodeBin))
    g_signal_connect(decodeBin, "deep-element-added", G_CALLBACK(capThreadsOfNewElement), nullptr);
}

namespace {

bool isLightDecoder(GstElementFactory* factory) {
  const gchar* name = GST_OBJECT_NAME(factory);
  for (const char* light : kLightDecoders)
    if (g_strcmp0(name, light) == 0) return true;
  return false;
}

G_GNUC_BEGIN_IGNORE_DEPRECATIONS  // the signal's own type
GValueArray* lightDecodersFirst(GstElement*, GstPad*, GstCaps*, GValueArray* factories, gpointer) {
  bool any = false;
  for (guint i = 0; i < factories->n_values; ++i)
    any = any || isLightDecoder(GST_ELEMENT_FACTORY(g_value_get_object(g_value_array_get_nth(factories, i))));
  if (!any) return nullptr;  // the bin's own order
  GValueArray* sorted = g_value_array_new(factories->n_values);
  for (const bool light : {true, false})
    for (guint i = 0; i < factories->n_values; ++i) {
      GValue* factory = g_value_array_get_nth(factories, i);
      if (isLightDecoder(GST_ELEMENT_FACTORY(g_value_get_object(factory))) == light) g_value_array_append(sorted, factory);
    }
  return sorted;
}
G_GNUC_END_IGNORE_DEPRECATIONS

}  // namespace

void preferLightDecoders(GstElement* decodeBin) {
  if (decodeBin && GST_IS_BIN(decodeBin))
    g_signal_connect(decodeBin, "autoplug-sort", G_CALLBACK(lightDecodersFirst), nullptr);
}

bool addAndLink(GstBin* bin, std::initializer_list<GstElement*> chain) {
  for (GstElement* e : chain)
    if (!e) {
      for (GstElement* other : chain)
        if (other && !GST_OBJECT_PARENT(other)) gst_object_unref(other);
      return false;
    }
  for (GstElement* e : chain) gst_bin_add(bin, e);
  GstElement* previous = nullptr;
  for (GstElement* e : chain) {
    if (previous && !gst_element_link(previous, e)) return false;
    previous = e;
  }
  return true;
}

namespace {
std::string errorText(GstMessage* message) {
  GError* error = nullptr;
  gst_message_parse_error(message, &error, nullptr);
  std::string reason = error && error->message ? error->message : "error";
  if (error) g_error_free(error);
  return reason;
}
}  // namespace

std::optional<std::string> pendingError(GstElement* pipeline) {
  std::unique_ptr<GstBus, ObjectUnref> bus(gst_element_get_bus(pipeline));
  GstMessage* message = gst_bus_pop_filtered(bus.get(), GST_MESSAGE_ERROR);
  if (!message) return std::nullopt;
  std::string reason = errorText(message);
  gst_message_unref(message);
  return reason;
}

std::optional<std::string> waitFor(GstElement* pipeline, GstMessageType until, double seconds,
                                   const std::function<void(const GstTagList*)>& onTags) {
  std::unique_ptr<GstBus, ObjectUnref> bus(gst_element_get_bus(pipeline));
  const auto deadline = g_get_monotonic_time() + static_cast<gint64>(seconds * G_USEC_PER_SEC);
  while (true) {
    const gint64 left = deadline - g_get_monotonic_time();
    if (left <= 0) return "timed out";
    const auto types = GST_MESSAGE_ERROR | until | (onTags ? GST_MESSAGE_TAG : 0);
    GstMessage* message = gst_bus_timed_pop_filtered(bus.get(), static_cast<GstClockTime>(left) * GST_USECOND,
                                                     static_cast<GstMessageType>(types));
    if (!message) return "timed out";
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
      std::string reason = errorText(message);
      gst_message_unref(message);
      return reason;
    }
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_TAG) {
      GstTagList* tags = nullptr;
      gst_message_parse_tag(message, &tags);
      if (tags) onTags(tags);
      if (tags) gst_tag_list_unref(tags);
      gst_message_unref(message);
      continue;
    }
    // An ASYNC_DONE of a child bin is not the pipeline's own.
    const bool own = GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline) || GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
    gst_message_unref(message);
    if (own) return std::nullopt;
  }
}

std::string padKind(GstPad* pad) {
  GstCaps* caps = gst_pad_get_current_caps(pad);
  if (!caps) caps = gst_pad_query_caps(pad, nullptr);
  std::string kind = caps && !gst_caps_is_empty(caps) ? gst_structure_get_name(gst_caps_get_structure(caps, 0)) : "";
  if (caps) gst_caps_unref(caps);
  return kind;
}

void linkPad(GstPad* pad, GstElement* first) {
  GstPad* input = gst_element_get_static_pad(first, "sink");
  gst_pad_link(pad, input);
  gst_object_unref(input);
}

void drainPad(GstBin* bin, GstPad* pad) {
  GstElement* drain = make("fakesink");
  if (!drain) return;
  g_object_set(drain, "sync", FALSE, nullptr);
  gst_bin_add(bin, drain);
  gst_element_sync_state_with_parent(drain);
  linkPad(pad, drain);
}

GstElement* addH264Mp4File(GstBin* bin, GstElement* from, const std::string& path, unsigned keyInterval,
                           const char* tune) {
  GstElement* encoder = make("x264enc");
  GstElement* parser = make("h264parse");
  GstElement* muxer = make("mp4mux");
  GstElement* sink = make("filesink");
  if (!addAndLink(bin, {encoder, parser, muxer, sink}) || !gst_element_link(from, encoder)) return nullptr;
  gst_util_set_object_arg(G_OBJECT(encoder), "speed-preset", "veryfast");
  if (tune) gst_util_set_object_arg(G_OBJECT(encoder), "tune", tune);
  if (keyInterval > 0) g_object_set(encoder, "key-int-max", keyInterval, nullptr);
  g_object_set(encoder, "bframes", 0u, nullptr);
  g_object_set(sink, "location", path.c_str(), nullptr);
  return encoder;
}

std::string uriOf(const std::string& pathOrUrl) {
  if (pathOrUrl.find("://") != std::string::npos) return pathOrUrl;
  gchar* uri = gst_filename_to_uri(pathOrUrl.c_str(), nullptr);
  if (!uri) return {};
  std::string out = uri;
  g_free(uri);
  return out;
}

}  // namespace media::gst
