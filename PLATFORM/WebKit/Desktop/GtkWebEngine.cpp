#include "WebKit/Desktop/GtkWebEngine.h"

#include "WebKit/Desktop/WebKitLibrary.h"

#include "Foundation/Log.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "WebKit/UserContentController.h"
#include "WebKit/WebView.h"

#include <boost/json.hpp>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

namespace webkit {

namespace {

GtkWidget* gContainer = nullptr;
// Never destroyed: engines may go at exit, after other statics.
std::vector<GtkWebEngine*>& engines() {
  static auto* all = new std::vector<GtkWebEngine*>;
  return *all;
}

// Script message handlers live in a world of their own, out of reach of page scripts; the page's
// top frame gets window.webkit.messageHandlers.<name>.postMessage through a small relay over the
// shared DOM. Frames inside the page get no relay, so every message comes from the top frame and
// carries its origin.
constexpr const char* kBridgeWorld = "vuvuz-bridge";

const char* kRelayListener = R"(document.addEventListener("vuvuz-message", function () {
  var root = document.documentElement;
  var text = root && root.getAttribute("data-vuvuz-message");
  if (!text) return;
  var message = JSON.parse(text);
  var handler = window.webkit && window.webkit.messageHandlers[message.name];
  if (handler) handler.postMessage(message.body);
}, true);)";

// WebKit's own API names no frame for a navigation, so a frame of another origin inside the page
// could move the top page without the user's tap. Such frames are sandboxed as they appear (before
// their document loads), keeping everything but navigating the top without a tap.
// A view with allowed origins does not lean on it: there the engine refuses every other
// origin below the page's scripts.
const char* kFrameGuard = R"((function () {
  var flags = "allow-scripts allow-same-origin allow-forms allow-popups allow-popups-to-escape-sandbox " +
      "allow-modals allow-downloads allow-pointer-lock allow-presentation allow-top-navigation-by-user-activation";
  function foreign(frame) {
    var src = frame.getAttribute("src");
    if (src === null || src === "" || src === "about:blank") return false;
    try { return new URL(src, document.baseURI).origin !== location.origin; } catch (e) { return true; }
  }
  function guard(frame) {
    if (!frame.hasAttribute("sandbox") && foreign(frame)) frame.setAttribute("sandbox", flags);
  }
  function scan(node) {
    if (node.nodeType !== 1) return;
    if (node.tagName === "IFRAME" || node.tagName === "FRAME") guard(node);
    var inner = node.querySelectorAll("iframe, frame");
    for (var i = 0; i < inner.length; i++) guard(inner[i]);
  }
  new MutationObserver(function (records) {
    records.forEach(function (r) {
      if (r.type === "attributes") guard(r.target);
      else r.addedNodes.forEach(scan);
    });
  }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ["src"] });
})();)";

std::string relayShim(const std::set<std::string>& names) {
  boost::json::array list;
  for (const auto& n : names) list.emplace_back(n);
  return "(function () {\n"
         "  var handlers = {};\n"
         "  " + boost::json::serialize(list) + ".forEach(function (name) {\n"
         "    handlers[name] = { postMessage: function (body) {\n"
         "      var root = document.documentElement;\n"
         "      root.setAttribute('data-vuvuz-message', JSON.stringify({ name: name, body: body === undefined ? null : body }));\n"
         "      document.dispatchEvent(new Event('vuvuz-message'));\n"
         "      root.removeAttribute('data-vuvuz-message');\n"
         "    } };\n"
         "  });\n"
         "  Object.defineProperty(window, 'webkit', { value: { messageHandlers: handlers }, configurable: true });\n"
         "})();\n";
}

// A page's value as JSON; null for what JSON cannot carry (undefined, functions).
boost::json::value jsonOf(JSCValue* value) {
  if (!value) return nullptr;
  gchar* text = jsc_value_to_json(value, 0);
  if (!text) return nullptr;
  boost::system::error_code ec;
  auto parsed = boost::json::parse(text, ec);
  g_free(text);
  return ec ? boost::json::value(nullptr) : parsed;
}

NavigationType navigationTypeOf(WebKitNavigationType type) {
  switch (type) {
    case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED: return NavigationType::LinkActivated;
    case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED: return NavigationType::FormSubmitted;
    case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD: return NavigationType::BackForward;
    case WEBKIT_NAVIGATION_TYPE_RELOAD: return NavigationType::Reload;
    case WEBKIT_NAVIGATION_TYPE_FORM_RESUBMITTED: return NavigationType::FormResubmitted;
    default: return NavigationType::Other;
  }
}

WebError webErrorOf(const GError* error) {
  if (!error) return {"WebKitErrorDomain", 0, "unknown error"};
  return {g_quark_to_string(error->domain), error->code, error->message ? error->message : ""};
}

// What a script message handler's signal needs to find its engine again.
struct MessageChannel {
  GtkWebEngine* engine;
  std::string name;
};

struct PendingScript {
  JavaScriptCompletion completion;
};

// Where compiled content rules live: a folder of the process's own, gone at exit.
const char* rulesFolder() {
  static const std::string folder = [] {
    GError* error = nullptr;
    gchar* made = g_dir_make_tmp("vuvuz-web-rules-XXXXXX", &error);
    if (!made) {
      foundation::log::warn("web view: no folder for content rules ({})", error ? error->message : "unknown");
      if (error) g_error_free(error);
      return std::string();
    }
    std::string path = made;
    g_free(made);
    static std::string removeAtExit;
    removeAtExit = path;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(removeAtExit, ignored);
    });
    return path;
  }();
  return folder.empty() ? nullptr : folder.c_str();
}

WebKitUserContentFilterStore* rulesStore() {
  static WebKitUserContentFilterStore* store = rulesFolder() ? webkit_user_content_filter_store_new(rulesFolder()) : nullptr;
  return store;
}

// `text` as a literal in a content rule's pattern.
std::string patternLiteral(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '.' || c == '[' || c == ']' || c == '\\' || c == '+' || c == '*' || c == '?' || c == '(' || c == ')')
      out += '\\';
    out += c;
  }
  return out;
}

boost::json::object ruleLetting(const std::string& pattern) {
  return {{"trigger", {{"url-filter", pattern}}}, {"action", {{"type", "ignore-previous-rules"}}}};
}

int defaultPortOf(const std::string& scheme) { return scheme == "https" || scheme == "wss" ? 443 : 80; }

// Whether `view` shows on its window now.
bool showsOnScreen(const ui::View& view) {
  auto* window = view.window();
  if (!window || !window->isVisible()) return false;
  for (const ui::View* v = &view; v; v = v->superview().get())
    if (v->isHidden() || v->alpha() <= 0.01) return false;
  return true;
}

}  // namespace

// Signal handlers, with access to the engine's private parts.
struct GtkWebEngine::Signals {
  static void loadChanged(WebKitWebView* web, WebKitLoadEvent event, gpointer data) {
    auto* self = static_cast<GtkWebEngine*>(data);
    switch (event) {
      case WEBKIT_LOAD_STARTED:
        self->failed_ = self->committed_ = false;
        self->client_.webEngineDidStartProvisionalNavigation();
        break;
      case WEBKIT_LOAD_COMMITTED: {
        self->committed_ = true;
        const gchar* uri = webkit_web_view_get_uri(web);
        self->committedURL_ = uri ? uri : "";
        self->client_.webEngineDidChange(WebViewProperty::URL);
        self->client_.webEngineDidCommitNavigation();
        break;
      }
      case WEBKIT_LOAD_FINISHED:
        if (!self->failed_) self->client_.webEngineDidFinishNavigation();
        break;
      default: break;
    }
  }

  static gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data) {
    auto* self = static_cast<GtkWebEngine*>(data);
    self->failed_ = true;
    if (self->committed_) self->client_.webEngineDidFailNavigation(webErrorOf(error));
    else self->client_.webEngineDidFailProvisionalNavigation(webErrorOf(error));
    return TRUE;  // no built-in error page: the screen shows its own
  }

  static gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                               gpointer data) {
    auto* self = static_cast<GtkWebEngine*>(data);
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
      return FALSE;
    auto* navigation = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    NavigationAction action;
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(navigation));
    action.request.url = uri ? uri : "";
    // WebKit names no frame here: the same rule holds at the top and in every frame, before the
    // delegate hears of it (a hand-off address still reaches the delegate, and never loads).
    const OriginAllowList& allowed = self->allowed_;
    if (!allowed.allows(action.request.url) && !OriginAllowList::isHandOff(action.request.url)) {
      OriginAllowList::logRefused(webkit_navigation_action_is_redirect(navigation) ? "redirect" : "navigation",
                                  action.request.url);
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    action.navigationType = navigationTypeOf(webkit_navigation_action_get_navigation_type(navigation));
    action.sourceFrame = self->mainFrame();
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) action.targetFrame = self->mainFrame();
    g_object_ref(decision);
    const bool loadable = allowed.allows(action.request.url);
    self->client_.webEngineDecidePolicy(action, [decision, loadable](NavigationActionPolicy policy) {
      if (policy == NavigationActionPolicy::Allow && loadable) webkit_policy_decision_use(decision);
      else webkit_policy_decision_ignore(decision);
      g_object_unref(decision);
    });
    return TRUE;
  }

  static gboolean scriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data) {
    auto* self = static_cast<GtkWebEngine*>(data);
    const std::string message = webkit_script_dialog_get_message(dialog);
    webkit_script_dialog_ref(dialog);
    auto close = [dialog] {
      webkit_script_dialog_close(dialog);
      webkit_script_dialog_unref(dialog);
    };
    switch (webkit_script_dialog_get_dialog_type(dialog)) {
      case WEBKIT_SCRIPT_DIALOG_ALERT:
        self->client_.webEngineRunAlert(message, self->mainFrame(), close);
        break;
      case WEBKIT_SCRIPT_DIALOG_CONFIRM:
      case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
        self->client_.webEngineRunConfirm(message, self->mainFrame(), [dialog, close](bool confirmed) {
          webkit_script_dialog_confirm_set_confirmed(dialog, confirmed);
          close();
        });
        break;
      case WEBKIT_SCRIPT_DIALOG_PROMPT: {
        const gchar* defaultText = webkit_script_dialog_prompt_get_default_text(dialog);
        self->client_.webEngineRunPrompt(message, defaultText ? defaultText : "", self->mainFrame(),
                                         [dialog, close](std::optional<std::string> text) {
                                           if (text) webkit_script_dialog_prompt_set_text(dialog, text->c_str());
                                           close();
                                         });
        break;
      }
      default: close();
    }
    return TRUE;
  }

  static void scriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto* channel = static_cast<MessageChannel*>(data);
    ScriptMessage message;
    message.name = channel->name;
    message.body = jsonOf(webkit_javascript_result_get_js_value(result));
    message.frameInfo = channel->engine->mainFrame();
    channel->engine->client_.webEngineDidReceiveScriptMessage(message);
  }

  static void processTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
    static_cast<GtkWebEngine*>(data)->client_.webEngineWebContentProcessDidTerminate();
  }

  static void changed(GObject*, GParamSpec* spec, gpointer data) {
    auto* self = static_cast<GtkWebEngine*>(data);
    const std::string name = spec->name;
    if (name == "title") self->client_.webEngineDidChange(WebViewProperty::Title);
    else if (name == "is-loading") self->client_.webEngineDidChange(WebViewProperty::Loading);
    else if (name == "estimated-load-progress") self->client_.webEngineDidChange(WebViewProperty::EstimatedProgress);
  }

  static void historyChanged(WebKitBackForwardList*, WebKitBackForwardListItem*, gpointer, gpointer data) {
    auto* self = static_cast<GtkWebEngine*>(data);
    self->client_.webEngineDidChange(WebViewProperty::CanGoBack);
    self->client_.webEngineDidChange(WebViewProperty::CanGoForward);
  }

  static void scriptFinished(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<PendingScript> pending(static_cast<PendingScript*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (error) {
      const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
      WebError failure{"WKErrorDomain", 4, error->message ? error->message : "a JavaScript exception occurred"};
      g_error_free(error);
      if (!cancelled && pending->completion) pending->completion(nullptr, failure);
      return;
    }
    auto json = jsonOf(value);
    if (value) g_object_unref(value);
    if (pending->completion) pending->completion(json, std::nullopt);
  }
};

void GtkWebEngine::setContainer(GtkWidget* layout) { gContainer = layout; }

void GtkWebEngine::placeAll() {
  for (auto* engine : engines()) engine->place();
}

WebEngineFactory GtkWebEngine::factory() {
  return [](WebEngineClient& client, const WebViewConfiguration& configuration) -> std::unique_ptr<WebEngine> {
    // Without the engine's library a web view shows the stand-in page, as without a display.
    if (!loadWebKitLibrary()) return nullptr;
    return std::make_unique<GtkWebEngine>(client, configuration);
  };
}

GtkWebEngine::GtkWebEngine(WebEngineClient& client, const WebViewConfiguration& configuration)
    : client_(client), controller_(configuration.userContentController) {
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  web_ = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(manager));
  // Ours as well as the container's: the host window may be destroyed before the web view is.
  g_object_ref_sink(web_);
  g_object_unref(manager);  // the web view holds it
  WebKitSettings* settings = webkit_web_view_get_settings(web_);
  webkit_settings_set_media_playback_requires_user_gesture(settings, !configuration.allowsInlineMediaPlayback);
  webkit_settings_set_enable_javascript_markup(settings, configuration.allowsContentJavaScript);
  webkit_settings_set_allow_file_access_from_file_urls(settings, configuration.allowsFileAccess);
  webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);

  g_signal_connect(web_, "load-changed", G_CALLBACK(Signals::loadChanged), this);
  g_signal_connect(web_, "load-failed", G_CALLBACK(Signals::loadFailed), this);
  g_signal_connect(web_, "decide-policy", G_CALLBACK(Signals::decidePolicy), this);
  g_signal_connect(web_, "script-dialog", G_CALLBACK(Signals::scriptDialog), this);
  g_signal_connect(web_, "web-process-terminated", G_CALLBACK(Signals::processTerminated), this);
  for (const char* property : {"notify::title", "notify::is-loading", "notify::estimated-load-progress"})
    g_signal_connect(web_, property, G_CALLBACK(Signals::changed), this);
  g_signal_connect(webkit_web_view_get_back_forward_list(web_), "changed", G_CALLBACK(Signals::historyChanged), this);

  updateRelay();  // the frame guard, before any page
  if (controller_) {
    for (const auto& name : controller_->scriptMessageHandlerNames()) registerName(name);
    namesObserver_ = controller_->addNamesObserver([this](const std::string& name, bool registered) {
      if (registered) registerName(name);
      else unregisterName(name);
    });
  }

  if (gContainer) {
    container_ = gContainer;
    gtk_layout_put(GTK_LAYOUT(container_), GTK_WIDGET(web_), 0, 0);
  } else {
    container_ = gtk_offscreen_window_new();
    ownsContainer_ = true;
    gtk_window_set_default_size(GTK_WINDOW(container_), 375, 667);
    gtk_container_add(GTK_CONTAINER(container_), GTK_WIDGET(web_));
    gtk_widget_show_all(container_);
  }
  engines().push_back(this);
}

GtkWebEngine::~GtkWebEngine() {
  engines().erase(std::remove(engines().begin(), engines().end(), this), engines().end());
  if (controller_ && namesObserver_) controller_->removeNamesObserver(namesObserver_);
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(web_);
  g_signal_handlers_disconnect_by_data(webkit_web_view_get_back_forward_list(web_), this);
  g_signal_handlers_disconnect_by_data(web_, this);
  // The message channels are freed with their connections.
  g_signal_handlers_disconnect_matched(manager, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr,
                                       reinterpret_cast<gpointer>(Signals::scriptMessage), nullptr);
  if (ownsContainer_) gtk_widget_destroy(container_);
  else gtk_widget_destroy(GTK_WIDGET(web_));
  g_object_unref(web_);
}

void GtkWebEngine::registerName(const std::string& name) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(web_);
  // Connected before registering, so no message slips past; once per name for the engine's life.
  const std::string signal = "script-message-received::" + name;
  if (channels_.insert(name).second) {
    g_signal_connect_data(manager, signal.c_str(), G_CALLBACK(Signals::scriptMessage), new MessageChannel{this, name},
                          [](gpointer data, GClosure*) { delete static_cast<MessageChannel*>(data); }, GConnectFlags(0));
  }
  if (registered_.insert(name).second) {
    webkit_user_content_manager_register_script_message_handler_in_world(manager, name.c_str(), kBridgeWorld);
    updateRelay();
  }
}

void GtkWebEngine::unregisterName(const std::string& name) {
  if (!registered_.erase(name)) return;
  webkit_user_content_manager_unregister_script_message_handler_in_world(
      webkit_web_view_get_user_content_manager(web_), name.c_str(), kBridgeWorld);
  updateRelay();
}

void GtkWebEngine::updateRelay() {
  // Takes effect from the next page on, as user scripts do.
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(web_);
  webkit_user_content_manager_remove_all_scripts(manager);
  WebKitUserScript* guard = webkit_user_script_new_for_world(kFrameGuard, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld,
                                                             nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, guard);
  webkit_user_script_unref(guard);
  if (registered_.empty()) return;
  const std::string shim = relayShim(registered_);
  WebKitUserScript* page = webkit_user_script_new(shim.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                  WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  WebKitUserScript* relay =
      webkit_user_script_new_for_world(kRelayListener, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                       WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, page);
  webkit_user_content_manager_add_script(manager, relay);
  webkit_user_script_unref(page);
  webkit_user_script_unref(relay);
}

FrameInfo GtkWebEngine::mainFrame() const {
  return FrameInfo::mainFrame(committedURL_.value_or(""));
}

// Reach ---

std::string GtkWebEngine::contentRulesFor(const OriginAllowList& list) {
  boost::json::array rules;
  rules.push_back({{"trigger", {{"url-filter", ".*"}}}, {"action", {{"type", "block"}}}});
  for (const char* scheme : {"about", "data", "blob"}) rules.push_back(ruleLetting(std::string("^") + scheme + ":"));
  for (const auto& origin : list.origins()) {
    const std::string socket = origin.protocol == "https" ? "wss" : origin.protocol == "http" ? "ws" : "";
    for (const std::string& scheme : {origin.protocol, socket}) {
      if (scheme.empty()) continue;
      // WebKit leaves a scheme's default port out of the address it matches.
      const std::string port = origin.port == defaultPortOf(scheme) ? "" : ":" + std::to_string(origin.port);
      rules.push_back(ruleLetting("^" + scheme + "://" + patternLiteral(origin.host) + port + "/"));
    }
  }
  return boost::json::serialize(rules);
}

void GtkWebEngine::setAllowedOrigins(const OriginAllowList& list) {
  allowed_ = list;
  const uint64_t generation = ++rulesGeneration_;
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(web_);
  if (!list.restricts()) {
    webkit_user_content_manager_remove_all_filters(manager);
    rulesCompiled(nullptr);
    return;
  }
  rulesApply_ = false;
  WebKitUserContentFilterStore* store = rulesStore();
  if (!store) return rulesCompiled(nullptr);
  const std::string rules = contentRulesFor(list);
  GBytes* bytes = g_bytes_new(rules.data(), rules.size());
  const std::string identifier = "origins-" + std::to_string(std::hash<std::string>{}(rules));
  struct Compiling {
    GtkWebEngine* engine;
    std::weak_ptr<bool> alive;
    uint64_t generation;
  };
  webkit_user_content_filter_store_save(
      store, identifier.c_str(), bytes, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Compiling> compiling(static_cast<Compiling*>(data));
        GError* error = nullptr;
        WebKitUserContentFilter* filter =
            webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(source), result, &error);
        if (error) {
          foundation::log::warn("web view: the allowed origins did not compile ({})", error->message);
          g_error_free(error);
        }
        if (!compiling->alive.expired() && compiling->generation == compiling->engine->rulesGeneration_)
          compiling->engine->rulesCompiled(filter);
        if (filter) webkit_user_content_filter_unref(filter);
      },
      new Compiling{this, alive_, generation});
  g_bytes_unref(bytes);
}

// `filter` none with a restricting list: the rules failed, and nothing loads.
void GtkWebEngine::rulesCompiled(WebKitUserContentFilter* filter) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(web_);
  if (filter) {
    webkit_user_content_manager_remove_all_filters(manager);
    webkit_user_content_manager_add_filter(manager, filter);
  }
  rulesFailed_ = allowed_.restricts() && !filter;
  rulesApply_ = true;
  auto waiting = std::move(waitingLoads_);
  waitingLoads_.clear();
  for (auto& load : waiting) load();
}

void GtkWebEngine::whenRulesApply(std::function<void()> load) {
  if (!rulesApply_) return waitingLoads_.push_back(std::move(load));
  if (rulesFailed_) {
    client_.webEngineDidFailProvisionalNavigation({"WebKitErrorDomain", 0, "the allowed origins are not in force"});
    return;
  }
  load();
}

// Loading ---

void GtkWebEngine::loadRequest(const URLRequest& request) {
  whenRulesApply([this, url = request.url] { webkit_web_view_load_uri(web_, url.c_str()); });
}

void GtkWebEngine::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
  whenRulesApply([this, html, base = baseURL.value_or("about:blank")] {
    webkit_web_view_load_html(web_, html.c_str(), base.c_str());
  });
}

void GtkWebEngine::reload() {
  whenRulesApply([this] { webkit_web_view_reload(web_); });
}
void GtkWebEngine::stopLoading() { webkit_web_view_stop_loading(web_); }
bool GtkWebEngine::canGoBack() const { return webkit_web_view_can_go_back(web_); }
bool GtkWebEngine::canGoForward() const { return webkit_web_view_can_go_forward(web_); }
void GtkWebEngine::goBack() { webkit_web_view_go_back(web_); }
void GtkWebEngine::goForward() { webkit_web_view_go_forward(web_); }

std::string GtkWebEngine::title() const {
  const gchar* title = webkit_web_view_get_title(web_);
  return title ? title : "";
}

bool GtkWebEngine::isLoading() const { return webkit_web_view_is_loading(web_); }
double GtkWebEngine::estimatedProgress() const { return webkit_web_view_get_estimated_load_progress(web_); }

// Scripts and identity ---

void GtkWebEngine::evaluateJavaScript(const std::string& script, JavaScriptCompletion completion) {
  // A result that comes after the engine is gone reaches nobody: the view that asked went with it.
  auto* pending = new PendingScript{[alive = std::weak_ptr<bool>(alive_), completion = std::move(completion)](
                                        const boost::json::value& result, const std::optional<WebError>& error) {
    if (alive.lock() && completion) completion(result, error);
  }};
  webkit_web_view_evaluate_javascript(web_, script.c_str(), -1, nullptr, nullptr, nullptr, Signals::scriptFinished,
                                      pending);
}

void GtkWebEngine::setCustomUserAgent(const std::optional<std::string>& userAgent) {
  webkit_settings_set_user_agent(webkit_web_view_get_settings(web_), userAgent ? userAgent->c_str() : nullptr);
}

// Embedding ---

void GtkWebEngine::webViewDidLayout(WebView& view) {
  view_ = &view;
  place();
}

void GtkWebEngine::place() {
  if (!view_ || ownsContainer_) return;
  GtkWidget* widget = GTK_WIDGET(web_);
  if (!showsOnScreen(*view_)) {
    if (gtk_widget_get_visible(widget)) gtk_widget_hide(widget);
    return;
  }
  auto* window = view_->window();
  ui::Rect r = view_->convertRectTo(view_->bounds(), window);
  r.origin.x += window->frame().origin.x;
  r.origin.y += window->frame().origin.y;
  // Never past the screen: the host window would grow to hold it.
  r = r.intersection(ui::Screen::mainScreen().bounds());
  const int x = int(std::lround(r.origin.x)), y = int(std::lround(r.origin.y));
  const int w = std::max(1, int(std::lround(r.size.width))), h = std::max(1, int(std::lround(r.size.height)));
  int oldX = 0, oldY = 0, oldW = 0, oldH = 0;
  gtk_container_child_get(GTK_CONTAINER(container_), widget, "x", &oldX, "y", &oldY, nullptr);
  gtk_widget_get_size_request(widget, &oldW, &oldH);
  if (oldX != x || oldY != y) gtk_layout_move(GTK_LAYOUT(container_), widget, x, y);
  if (oldW != w || oldH != h) gtk_widget_set_size_request(widget, w, h);
  if (!gtk_widget_get_visible(widget)) gtk_widget_show(widget);
}

}  // namespace webkit
