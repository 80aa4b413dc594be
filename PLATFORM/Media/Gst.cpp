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

std::string uriOf(const std::string& pathOrUrl) {
  if (pathOrUrl.find("://") != std::string::npos) return pathOrUrl;
  gchar* uri = gst_filename_to_uri(pathOrUrl.c_str(), nullptr);
  if (!uri) return {};
  std::string out = uri;
  g_free(uri);
  return out;
}

}  // namespace media::gst
