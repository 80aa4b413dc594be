#pragma once
// The web engine of the desktop host: a WebKitGTK view (WebKit2GTK 4.1) that loads, renders and
// runs the page for real. Its widget sits in the host window's container at the web view's frame
// and hides while the web view is off screen; without a container (tests) it lives in an off-screen
// window. Script message handlers follow the content controller's names and are offered to the
// page's top frame only (frames inside it cannot post), so a message's frame is the main frame;
// messages, navigation decisions, dialogs and state changes reach the web view on the main thread.
// The allowed origins are a content rule list in WebKit's own loader (every load and request of
// every frame, redirects and sockets included) and a check of every navigation before the
// delegate hears of it; loads asked for while a new list compiles wait for it.
// Made through factory(), which opens the engine's library first (WebKitLibrary.h). Main thread
// only; needs GTK initialised.

#include "WebKit/WebEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitUserContentFilter WebKitUserContentFilter;

namespace webkit {

class GtkWebEngine : public WebEngine {
 public:
  GtkWebEngine(WebEngineClient& client, const WebViewConfiguration& configuration);
  ~GtkWebEngine() override;
  GtkWebEngine(const GtkWebEngine&) = delete;
  GtkWebEngine& operator=(const GtkWebEngine&) = delete;

  // Where engines made afterwards put their widgets: a GtkLayout in the host window, laid out in
  // screen points (none: each engine keeps an off-screen window of its own).
  static void setContainer(GtkWidget* layout);
  // Moves every engine's widget to its web view's frame, and hides those whose view is not on
  // screen now. The host calls it once a frame.
  static void placeAll();
  // The factory to install with setWebEngineFactory.
  static WebEngineFactory factory();

  // WebEngine ---
  void loadRequest(const URLRequest& request) override;
  void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) override;
  void reload() override;
  void stopLoading() override;
  bool canGoBack() const override;
  bool canGoForward() const override;
  void goBack() override;
  void goForward() override;
  std::string title() const override;
  std::optional<std::string> url() const override { return committedURL_; }
  bool isLoading() const override;
  double estimatedProgress() const override;
  void evaluateJavaScript(const std::string& script, JavaScriptCompletion completion) override;
  void setCustomUserAgent(const std::optional<std::string>& userAgent) override;
  void setAllowedOrigins(const OriginAllowList& list) override;
  // WebKit's content rules for `list`: everything blocked but its origins and text of no network.
  static std::string contentRulesFor(const OriginAllowList& list);
  bool enforcesContentSwitches() const override { return true; }
  void webViewDidLayout(WebView& view) override;

  WebKitWebView* nativeView() const { return web_; }

 private:
  struct Signals;
  void place();
  void registerName(const std::string& name);
  void unregisterName(const std::string& name);
  void updateRelay();
  FrameInfo mainFrame() const;
  // Runs `load` once the current origin rules are in force (at once when they are).
  void whenRulesApply(std::function<void()> load);
  void rulesCompiled(WebKitUserContentFilter* filter);

  WebEngineClient& client_;
  std::shared_ptr<UserContentController> controller_;
  uint64_t namesObserver_ = 0;
  std::set<std::string> channels_;     // names whose message signal is connected
  std::set<std::string> registered_;   // names registered now
  WebKitWebView* web_ = nullptr;       // owned through the container or the off-screen window
  GtkWidget* container_ = nullptr;     // the host's GtkLayout, or our off-screen window
  bool ownsContainer_ = false;
  WebView* view_ = nullptr;            // the web view that owns this engine, once it laid out
  std::optional<std::string> committedURL_;
  bool failed_ = false;                // the current load already reported its failure
  bool committed_ = false;             // the current load got past the provisional stage
  OriginAllowList allowed_;
  uint64_t rulesGeneration_ = 0;                  // the list being compiled, or in force
  bool rulesApply_ = true;                        // the list's rules are in force
  bool rulesFailed_ = false;                      // they could not be compiled: nothing loads
  std::vector<std::function<void()>> waitingLoads_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace webkit
