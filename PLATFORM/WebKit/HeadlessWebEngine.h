#pragma once
// The web engine of tests and the headless host: it renders nothing but a page's words. A load asks
// the navigation decision and then waits, loading, until the test finishes or fails it (a host under
// ".invalid", which never resolves, fails on its own a main-queue turn later); the page's
// title comes from a table the test fills. Loads, frames, redirects and a page's requests that
// the allowed origins refuse never leave the engine (a test reads what did in sentRequests()). Where a page loader is installed (the headless
// application, never the tests), an http or https address is fetched through it instead and the
// page finishes with its title and words, or fails when nothing came back. The test posts script messages from a chosen frame,
// clicks links, raises the page's dialogs and ends the content process; every script the
// application evaluates is recorded and answered by a responder the test may set. Owned by its
// WebView; main thread only.

#include "WebKit/WebEngine.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace webkit {

class HeadlessWebEngine : public WebEngine {
 public:
  static constexpr const char* kDefaultUserAgent =
      "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148";

  HeadlessWebEngine(WebEngineClient& client, const WebViewConfiguration& configuration);
  HeadlessWebEngine(const HeadlessWebEngine&) = delete;
  HeadlessWebEngine& operator=(const HeadlessWebEngine&) = delete;

  // The headless engine behind `view`, or none when the view runs another engine.
  static HeadlessWebEngine* of(const WebView& view);

  // WebEngine ---
  void loadRequest(const URLRequest& request) override;
  void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) override;
  void reload() override;
  void stopLoading() override;
  bool canGoBack() const override { return current_ > 0; }
  bool canGoForward() const override { return current_ + 1 < static_cast<int>(history_.size()); }
  void goBack() override;
  void goForward() override;
  std::string title() const override;
  std::optional<std::string> url() const override;
  bool isLoading() const override { return pending_.has_value(); }
  double estimatedProgress() const override { return progress_; }
  void evaluateJavaScript(const std::string& script, JavaScriptCompletion completion) override;
  void setCustomUserAgent(const std::optional<std::string>& userAgent) override { customUserAgent_ = userAgent; }
  void setAllowedOrigins(const OriginAllowList& list) override { allowed_ = list; }
  // The words of the HTML text it was last given, markup left out, so a headless picture shows
  // what a window would draw of the app's own pages; none after a load of an address.
  StandInPage standInPage() const override { return standInPage_; }
  // Fetches `url` and calls `done` on the main queue with the page's HTML, or none on a failure.
  using PageLoader =
      std::function<void(const std::string& url, std::function<void(std::optional<std::string> html)> done)>;
  static void setPageLoader(PageLoader loader) { pageLoader() = std::move(loader); }
  // It runs no page at all; a test may say otherwise to see the fallback of an engine that cannot.
  bool enforcesContentSwitches() const override { return enforcesSwitches_; }
  static void setEnforcesContentSwitchesForTesting(bool enforces) { enforcesSwitches_ = enforces; }

  // The site, as the test describes it ---
  // The title a page at `url` shows once it has loaded (none: no title).
  void setTitleForURL(const std::string& url, std::string title) { titles_[url] = std::move(title); }
  // Answers evaluated scripts; none answers null. "navigator.userAgent" is answered by the engine.
  using ScriptResponder = std::function<std::optional<boost::json::value>(const std::string& script)>;
  void setScriptResponder(ScriptResponder responder) { responder_ = std::move(responder); }
  std::string userAgent() const { return customUserAgent_.value_or(kDefaultUserAgent); }

  // Driving a load ---
  // The address being loaded, while loading.
  std::optional<std::string> pendingURL() const;
  void setProgress(double progress);
  // Commits the pending page (address, history, title) and finishes it.
  void finishLoading();
  // Commits the pending page, then fails it.
  void failLoading(const WebError& error);
  // Fails the pending load before anything was shown: address and history stay.
  void failProvisionalLoading(const WebError& error);
  void terminateWebContentProcess();

  // Driving the page ---
  // The page follows a link in `frame` (the main frame of the current page when none). Returns the
  // decision once given (none while the delegate has not answered); an allowed main-frame link
  // starts a load.
  std::optional<NavigationActionPolicy> clickLink(const std::string& url,
                                                  std::optional<FrameInfo> frame = std::nullopt,
                                                  NavigationType type = NavigationType::LinkActivated);
  // A script in `frame` (a frame inside the page) sets the top page's address. Returns the
  // decision once given; an allowed one starts a load of the top.
  std::optional<NavigationActionPolicy> navigateTop(const std::string& url, const FrameInfo& frame);
  // A frame in `parent` (the main frame of the current page when none) loads `url`: a new
  // <iframe>, <object> or <embed>, or a frame navigating itself. Returns the frame once it loaded
  // (an empty page's has its parent's origin); none when refused.
  std::optional<FrameInfo> loadFrame(const std::string& url, std::optional<FrameInfo> parent = std::nullopt);
  // The server answers the pending top load with a redirect to `url`; a refused one fails the load.
  void redirectPendingLoad(const std::string& url);
  // The page asks for a picture, a fetch, a socket or a beacon at `url`; true when it was sent.
  bool sendRequest(const std::string& url);
  // The page posts `body` under `name` from `frame` (the main frame of the current page when none).
  // False when no handler is registered under the name: the message is then lost, as a page's is.
  bool postMessage(const std::string& name, boost::json::value body, std::optional<FrameInfo> frame = std::nullopt);
  // The main frame of the committed page.
  FrameInfo mainFrame() const;
  void runAlert(const std::string& message, std::function<void()> done);
  void runConfirm(const std::string& message, std::function<void(bool)> done);
  void runPrompt(const std::string& prompt, const std::string& defaultText,
                 std::function<void(std::optional<std::string>)> done);

  // What the application did ---
  const std::vector<URLRequest>& loadedRequests() const { return requests_; }
  struct HTMLLoad {
    std::string html;
    std::optional<std::string> baseURL;
  };
  const std::vector<HTMLLoad>& loadedHTMLStrings() const { return htmlLoads_; }
  const std::vector<std::string>& evaluatedScripts() const { return scripts_; }
  void clearEvaluatedScripts() { scripts_.clear(); }
  int reloadCount() const { return reloads_; }
  // Every address that left the engine (top loads, frames, redirects, requests), in order.
  const std::vector<std::string>& sentRequests() const { return sent_; }

 private:
  struct Pending {
    std::string url;
    bool reload = false;
  };
  void navigate(const URLRequest& request, NavigationType type, const FrameInfo& source);
  // False, with the refusal logged, when the allowed origins keep `url` out (a hand-off address
  // still goes to the delegate).
  bool mayAsk(const std::string& url, const char* what) const;
  void start(std::string url, bool reload);
  void commit();
  void settle(bool committed, const std::optional<WebError>& error);
  void moveInHistory(int step);
  void loadThroughPageLoader(const std::string& address);
  static PageLoader& pageLoader() {
    static PageLoader loader;
    return loader;
  }

  WebEngineClient& client_;
  std::shared_ptr<UserContentController> contentController_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::map<std::string, std::string> titles_;
  ScriptResponder responder_;
  std::optional<std::string> customUserAgent_;
  std::vector<std::string> history_;
  int current_ = -1;
  std::optional<Pending> pending_;
  double progress_ = 0;
  std::vector<URLRequest> requests_;
  std::vector<HTMLLoad> htmlLoads_;
  std::vector<std::string> scripts_;
  std::vector<std::string> sent_;
  OriginAllowList allowed_;
  int reloads_ = 0;
  StandInPage standInPage_;
  static inline bool enforcesSwitches_ = true;
};

}  // namespace webkit
