#include "Media/Gst.h"

#include "Media/GstLibrary.h"

#include "Foundation/Log.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace media::gst {

namespace {

namespace fs = std::filesystem;

struct PluginSet {
  std::string installed;  // the installed plugin folder; empty when unknown
  std::optional<std::string> privateFolder;
};

PluginSet& pluginSet() {
  static PluginSet set;
  return set;
}

// GStreamer's own library loads its plugins from beside it.
std::string installedPluginFolder() {
  Dl_info info{};
  if (!dladdr(libraryFunction("gst_init_check"), &info) || !info.dli_fname) return {};
  std::error_code ec;
  const fs::path folder = fs::path(info.dli_fname).parent_path() / "gstreamer-1.0";
  return fs::is_regular_file(folder / "libgstcoreelements.so", ec) ? folder.string() : std::string{};
}

bool environmentChoosesPlugins() {
  for (const char* name : {"GST_PLUGIN_SYSTEM_PATH_1_0", "GST_PLUGIN_SYSTEM_PATH", "GST_PLUGIN_PATH_1_0",
                           "GST_PLUGIN_PATH", "GST_REGISTRY_1_0", "GST_REGISTRY"})
    if (std::getenv(name)) return true;
  return false;
}

std::string pluginFile(const char* name) { return std::string("libgst") + name + ".so"; }

// Links to the installed used plugins, in a folder named by what it holds and made whole before it
// takes that name (another process may be making the same one); none when it cannot be made.
std::optional<fs::path> usedPluginFolder(const std::string& installed) {
  std::vector<std::string> present;
  std::uint64_t key = 14695981039346656037ull;  // FNV-1a of the folder and the plugins linked
  const auto mix = [&](const std::string& text) {
    for (const unsigned char c : text + '\n') key = (key ^ c) * 1099511628211ull;
  };
  mix(installed);
  std::error_code ec;
  for (const char* name : kUsedPlugins)
    if (fs::is_regular_file(fs::path(installed) / pluginFile(name), ec)) {
      present.push_back(pluginFile(name));
      mix(present.back());
    }
  const char* cache = g_get_user_cache_dir();
  if (!cache || !*cache) return std::nullopt;
  char name[32];
  std::snprintf(name, sizeof name, "plugins-%016llx", static_cast<unsigned long long>(key));
  const fs::path base = fs::path(cache) / "vuvuz" / "gstreamer-1.0";
  const fs::path folder = base / name;
  if (fs::is_directory(folder, ec)) return folder;
  fs::create_directories(base, ec);
  const fs::path making = base / (std::string(name) + ".making-" + std::to_string(getpid()));
  fs::remove_all(making, ec);
  if (!fs::create_directory(making, ec)) return std::nullopt;
  for (const auto& file : present) {
    fs::create_symlink(fs::path(installed) / file, making / file, ec);
    if (ec) break;
  }
  if (!ec) fs::rename(making, folder, ec);
  if (ec) fs::remove_all(making, ec);  // a link failed, or another process named its folder first
  if (fs::is_directory(folder, ec)) return folder;
  return std::nullopt;
}

// While the curl source is there, no address picks the soup source (which stays in the registry for
// whoever asks for it by name).
void keepSoupOffAddresses() {
  std::unique_ptr<GstElementFactory, ObjectUnref> curl(gst_element_factory_find("curlhttpsrc"));
  std::unique_ptr<GstElementFactory, ObjectUnref> soup(gst_element_factory_find("souphttpsrc"));
  if (curl && soup) gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(soup.get()), GST_RANK_NONE);
}

}  // namespace

bool chooseUsedPlugins() {
  static bool chosen = false;
  // Before its libraries are open GStreamer cannot have started.
  if (chosen || (libraryLoaded() && gst_is_initialized())) return false;
  chosen = true;
  // What the environment chooses, GStreamer starts with (and its libraries stay closed here).
  if (environmentChoosesPlugins()) return false;
  auto& set = pluginSet();
  set.installed = installedPluginFolder();
  if (set.installed.empty()) return false;
  const auto folder = usedPluginFolder(set.installed);
  if (!folder) return false;
  setenv("GST_PLUGIN_SYSTEM_PATH_1_0", folder->c_str(), 1);
  setenv("GST_REGISTRY_1_0", (folder->parent_path() / (folder->filename().string() + ".registry")).c_str(), 1);
  set.privateFolder = folder->string();
  return true;
}

bool ensureInitialised() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    GError* error = nullptr;
    ok = gst_init_check(nullptr, nullptr, &error);
    if (error) g_error_free(error);
    if (ok) keepSoupOffAddresses();
  });
  return ok;
}

const std::optional<std::string>& privatePluginFolder() {
  ensureInitialised();
  return pluginSet().privateFolder;
}

bool widenToEveryPlugin() {
  static std::mutex mutex;
  static bool widened = false;
  if (!privatePluginFolder()) return false;
  std::lock_guard lock(mutex);
  if (widened) return false;
  widened = true;
  foundation::log::info("media: a plugin outside the used set is wanted: every installed plugin joins the registry");
  const bool added = gst_registry_scan_path(gst_registry_get(), pluginSet().installed.c_str());
  keepSoupOffAddresses();
  return added;
}

void PipelineStop::operator()(GstElement* pipeline) const {
  if (!pipeline) return;
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
}

GstElement* make(const char* factory, const char* name) {
  if (!ensureInitialised()) return nullptr;
  GstElement* element = gst_element_factory_make(factory, name);
  if (!element && widenToEveryPlugin()) element = gst_element_factory_make(factory, name);
  return element;
}

namespace {

// On a streaming thread, before the bin looks for an element to take `caps` further: with none in
// the registry, every installed plugin comes in (the bin reads the registry again when it changed).
// libav alone is not enough: its demuxers rank below the plugins they stand in for, and some hand
// out pictures without their rows' padding.
gboolean widenWhenNothingTakes(GstElement* bin, GstPad*, GstCaps* caps, gpointer) {
  if (!pluginSet().privateFolder) return TRUE;
  GstCaps* finalCaps = nullptr;
  g_object_get(bin, "caps", &finalCaps, nullptr);
  const bool decoded = finalCaps && gst_caps_can_intersect(caps, finalCaps);
  if (finalCaps) gst_caps_unref(finalCaps);
  if (decoded) return TRUE;
  GList* decodable = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODABLE, GST_RANK_MARGINAL);
  GList* takers = gst_element_factory_list_filter(decodable, caps, GST_PAD_SINK, gst_caps_is_fixed(caps));
  bool none = true;
  for (GList* t = takers; t && none; t = t->next)
    none = g_strcmp0(gst_plugin_feature_get_plugin_name(GST_PLUGIN_FEATURE(t->data)), "libav") == 0;
  gst_plugin_feature_list_free(takers);
  gst_plugin_feature_list_free(decodable);
  if (none) widenToEveryPlugin();
  return TRUE;
}

}  // namespace

void widenForUnknownFormats(GstElement* decodeBin) {
  if (!decodeBin || !GST_IS_BIN(decodeBin) || !privatePluginFolder()) return;
  // An address's scheme never widens the set: a source outside it is not one the app opens.
  g_signal_connect(decodeBin, "autoplug-continue", G_CALLBACK(widenWhenNothingTakes), nullptr);
}

namespace {

// decodebin's answer to "autoplug-select" (its enum has no public header): try, or skip.
enum AutoplugSelect : gint { kTry = 0, kSkip = 2 };

gint skipFetchers(GstElement*, GstPad*, GstCaps*, GstElementFactory* factory, gpointer) {
  const gchar* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
  const bool fetches = gst_element_factory_get_uri_type(factory) != GST_URI_UNKNOWN ||
                       (klass && (g_strrstr(klass, "Adaptive") || g_strrstr(klass, "Source")));
  return fetches ? kSkip : kTry;
}

}  // namespace

void neverFetch(GstElement* decodeBin) {
  if (decodeBin && GST_IS_BIN(decodeBin))
    g_signal_connect(decodeBin, "autoplug-select", G_CALLBACK(skipFetchers), nullptr);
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

// The profile of the H.264 stream at `pad` (a parser's source, whose caps name none before it
// runs): from `caps`, or the nearest caps upstream that state one.
std::string h264Profile(GstPad* pad, GstCaps* caps) {
  auto profileOf = [](GstCaps* c) -> std::string {
    if (!c || gst_caps_is_empty(c) || gst_caps_is_any(c)) return {};
    const GstStructure* s = gst_caps_get_structure(c, 0);
    const gchar* profile = gst_structure_has_name(s, "video/x-h264") ? gst_structure_get_string(s, "profile") : nullptr;
    return profile ? profile : "";
  };
  std::string profile = profileOf(caps);
  GstPad* at = pad ? GST_PAD(gst_object_ref(pad)) : nullptr;
  for (int hop = 0; profile.empty() && at && hop < 8; ++hop) {
    GstPad* next = nullptr;
    if (GST_IS_GHOST_PAD(at)) {
      next = gst_ghost_pad_get_target(GST_GHOST_PAD(at));  // the bin's pad stands for its element's
    } else if (GST_PAD_IS_SRC(at)) {
      if (GstElement* element = gst_pad_get_parent_element(at)) {
        next = gst_element_get_static_pad(element, "sink");
        gst_object_unref(element);
      }
    } else {
      next = gst_pad_get_peer(at);
    }
    gst_object_unref(at);
    at = next;
    if (at) {
      GstCaps* current = gst_pad_get_current_caps(at);
      profile = profileOf(current);
      if (current) gst_caps_unref(current);
    }
  }
  if (at) gst_object_unref(at);
  return profile;
}

// OpenH264 decodes the baseline profiles only: a main or high stream (B-frames) comes out with
// wrong pictures, and a short one with none at all. A stream that states no profile before its
// decoder is chosen (MPEG-TS) is taken as baseline, as the live rooms' streams are.
bool h264BeyondBaseline(GstPad* pad, GstCaps* caps) {
  if (!caps || gst_caps_is_empty(caps) || !gst_structure_has_name(gst_caps_get_structure(caps, 0), "video/x-h264"))
    return false;
  const std::string profile = h264Profile(pad, caps);
  return !profile.empty() && profile != "constrained-baseline" && profile != "baseline";
}

G_GNUC_BEGIN_IGNORE_DEPRECATIONS  // the signal's own type
GValueArray* lightDecodersFirst(GstElement*, GstPad* pad, GstCaps* caps, GValueArray* factories, gpointer) {
  if (h264BeyondBaseline(pad, caps)) return nullptr;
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

}  // namespace media::gst
