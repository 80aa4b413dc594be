#include "WebKit/HeadlessWebEngine.h"

#include "Foundation/Dispatch.h"
#include "Foundation/URLComponents.h"
#include "WebKit/UserContentController.h"
#include "WebKit/WebView.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace webkit {

namespace {

const WebError kCancelled{"NSURLErrorDomain", -999, "cancelled"};
const WebError kHostNotFound{"NSURLErrorDomain", -1003, "A server with the specified hostname could not be found."};
const WebError kCannotConnect{"NSURLErrorDomain", -1004, "Could not connect to the server."};

bool isWebAddress(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}

// A name under ".invalid" never resolves (RFC 2606), on any network.
bool neverResolves(const std::string& address) {
  const auto url = foundation::URLComponents::fromString(address);
  const auto host = url ? url->host() : std::nullopt;
  constexpr std::string_view kInvalid = ".invalid";
  return host && host->size() > kInvalid.size() && host->ends_with(kInvalid);
}

// What stands between "<title>" and "</title>", read as text; empty without one.
std::string titleOf(std::string_view html) {
  std::string lower(html.substr(0, std::min<std::size_t>(html.size(), 64 * 1024)));
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  const std::size_t open = lower.find("<title");
  const std::size_t start = open == std::string::npos ? open : lower.find('>', open);
  const std::size_t end = start == std::string::npos ? start : lower.find("</title", start);
  if (end == std::string::npos) return {};
  return readStandInPage(html.substr(start + 1, end - start - 1)).text;
}

}  // namespace

HeadlessWebEngine::HeadlessWebEngine(WebEngineClient& client, const WebViewConfiguration& configuration)
    : client_(client), contentController_(configuration.userContentController) {}

HeadlessWebEngine* HeadlessWebEngine::of(const WebView& view) {
  return dynamic_cast<HeadlessWebEngine*>(&view.engine());
}

// Loading ---

void HeadlessWebEngine::loadRequest(const URLRequest& request) {
  requests_.push_back(request);
  standInPage_ = {};
  navigate(request, NavigationType::Other, mainFrame());
}

void HeadlessWebEngine::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
  htmlLoads_.push_back({html, baseURL});
  standInPage_ = readStandInPage(html);
  navigate({baseURL.value_or("about:blank")}, NavigationType::Other, mainFrame());
}

void HeadlessWebEngine::reload() {
  ++reloads_;
  if (const auto address = url()) navigate({*address}, NavigationType::Reload, mainFrame());
}

void HeadlessWebEngine::stopLoading() {
  if (pending_) settle(false, kCancelled);
}

bool HeadlessWebEngine::mayAsk(const std::string& url, const char* what) const {
  if (allowed_.allows(url) || OriginAllowList::isHandOff(url)) return true;
  OriginAllowList::logRefused(what, url);
  return false;
}

void HeadlessWebEngine::navigate(const URLRequest& request, NavigationType type, const FrameInfo& source) {
  if (!mayAsk(request.url, "page")) return;
  const NavigationAction action{request, type, source, source};
  std::weak_ptr<bool> alive = alive_;
  client_.webEngineDecidePolicy(action, [this, alive, action](NavigationActionPolicy policy) {
    if (alive.expired() || policy != NavigationActionPolicy::Allow) return;
    if (action.targetFrame && action.targetFrame->isMainFrame)
      start(action.request.url, action.navigationType == NavigationType::Reload);
  });
}

void HeadlessWebEngine::start(std::string address, bool reload) {
  // A hand-off address the delegate let through still loads only where the list allows.
  if (!allowed_.allows(address)) return OriginAllowList::logRefused("page", address);
  if (pending_) settle(false, kCancelled);
  sent_.push_back(address);
  pending_ = Pending{std::move(address), reload};
  progress_ = 0.1;
  client_.webEngineDidChange(WebViewProperty::Loading);
  client_.webEngineDidChange(WebViewProperty::EstimatedProgress);
  client_.webEngineDidStartProvisionalNavigation();
  // As a real engine would, a moment later: the name lookup fails before anything is shown.
  if (!neverResolves(pending_->url) && pageLoader() && isWebAddress(pending_->url)) {
    loadThroughPageLoader(pending_->url);
  } else if (neverResolves(pending_->url)) {
    std::weak_ptr<bool> alive = alive_;
    dispatch::main().async([this, alive, address = pending_->url] {
      if (!alive.expired() && pending_ && pending_->url == address) failProvisionalLoading(kHostNotFound);
    });
  }
}

void HeadlessWebEngine::loadThroughPageLoader(const std::string& address) {
  std::weak_ptr<bool> alive = alive_;
  pageLoader()(address, [this, alive, address](std::optional<std::string> html) {
    if (alive.expired() || !pending_ || pending_->url != address) return;
    if (!html) return failProvisionalLoading(kCannotConnect);
    if (std::string title = titleOf(*html); !title.empty()) titles_[address] = std::move(title);
    standInPage_ = readStandInPage(*html);
    finishLoading();
  });
}

void HeadlessWebEngine::setProgress(double progress) {
  progress_ = progress;
  client_.webEngineDidChange(WebViewProperty::EstimatedProgress);
}

std::optional<std::string> HeadlessWebEngine::pendingURL() const {
  if (!pending_) return std::nullopt;
  return pending_->url;
}

void HeadlessWebEngine::commit() {
  if (!pending_->reload) {
    history_.resize(static_cast<size_t>(current_ + 1));
    history_.push_back(pending_->url);
    ++current_;
  }
  client_.webEngineDidChange(WebViewProperty::URL);
  client_.webEngineDidChange(WebViewProperty::Title);
  client_.webEngineDidChange(WebViewProperty::CanGoBack);
  client_.webEngineDidChange(WebViewProperty::CanGoForward);
  client_.webEngineDidCommitNavigation();
}

void HeadlessWebEngine::finishLoading() {
  if (!pending_) return;
  commit();
  settle(true, std::nullopt);
}

void HeadlessWebEngine::failLoading(const WebError& error) {
  if (!pending_) return;
  commit();
  settle(true, error);
}

void HeadlessWebEngine::failProvisionalLoading(const WebError& error) {
  if (pending_) settle(false, error);
}

// Ends the pending load: `committed` tells a finish or failure after the commit from a
// provisional failure.
void HeadlessWebEngine::settle(bool committed, const std::optional<WebError>& error) {
  pending_.reset();
  progress_ = 1.0;
  client_.webEngineDidChange(WebViewProperty::EstimatedProgress);
  client_.webEngineDidChange(WebViewProperty::Loading);
  if (!committed)
    client_.webEngineDidFailProvisionalNavigation(error.value_or(kCancelled));
  else if (error)
    client_.webEngineDidFailNavigation(*error);
  else
    client_.webEngineDidFinishNavigation();
}

void HeadlessWebEngine::terminateWebContentProcess() { client_.webEngineWebContentProcessDidTerminate(); }

// History ---

void HeadlessWebEngine::goBack() {
  if (canGoBack()) moveInHistory(-1);
}

void HeadlessWebEngine::goForward() {
  if (canGoForward()) moveInHistory(+1);
}

// Pages in the history come back from the page cache: committed and finished at once.
void HeadlessWebEngine::moveInHistory(int step) {
  const std::string target = history_[static_cast<size_t>(current_ + step)];
  std::weak_ptr<bool> alive = alive_;
  client_.webEngineDecidePolicy({{target}, NavigationType::BackForward, mainFrame(), mainFrame()},
                                [this, alive, step](NavigationActionPolicy policy) {
                                  if (alive.expired() || policy != NavigationActionPolicy::Allow) return;
                                  const int index = current_ + step;
                                  if (index < 0 || index >= static_cast<int>(history_.size())) return;
                                  if (pending_) settle(false, kCancelled);
                                  client_.webEngineDidStartProvisionalNavigation();
                                  current_ = index;
                                  client_.webEngineDidChange(WebViewProperty::URL);
                                  client_.webEngineDidChange(WebViewProperty::Title);
                                  client_.webEngineDidChange(WebViewProperty::CanGoBack);
                                  client_.webEngineDidChange(WebViewProperty::CanGoForward);
                                  client_.webEngineDidCommitNavigation();
                                  client_.webEngineDidFinishNavigation();
                                });
}

// State ---

std::string HeadlessWebEngine::title() const {
  const auto address = url();
  if (!address) return {};
  const auto found = titles_.find(*address);
  return found == titles_.end() ? std::string() : found->second;
}

std::optional<std::string> HeadlessWebEngine::url() const {
  if (current_ < 0) return std::nullopt;
  return history_[static_cast<size_t>(current_)];
}

FrameInfo HeadlessWebEngine::mainFrame() const { return FrameInfo::mainFrame(url().value_or("")); }

// Scripts ---

void HeadlessWebEngine::evaluateJavaScript(const std::string& script, JavaScriptCompletion completion) {
  scripts_.push_back(script);
  if (!completion) return;
  boost::json::value result;
  if (script == "navigator.userAgent")
    result = boost::json::string(userAgent());
  else if (responder_)
    result = responder_(script).value_or(nullptr);
  dispatch::main().async([completion = std::move(completion), result = std::move(result)] {
    completion(result, std::nullopt);
  });
}

// The page ---

std::optional<NavigationActionPolicy> HeadlessWebEngine::clickLink(const std::string& address,
                                                                   std::optional<FrameInfo> frame,
                                                                   NavigationType type) {
  const FrameInfo source = frame.value_or(mainFrame());
  if (!mayAsk(address, source.isMainFrame ? "page" : "frame")) return NavigationActionPolicy::Cancel;
  auto decided = std::make_shared<std::optional<NavigationActionPolicy>>();
  std::weak_ptr<bool> alive = alive_;
  client_.webEngineDecidePolicy({{address}, type, source, source},
                                [this, alive, decided, address, source](NavigationActionPolicy policy) {
                                  *decided = policy;
                                  if (alive.expired() || policy != NavigationActionPolicy::Allow) return;
                                  if (source.isMainFrame) start(address, false);
                                });
  return *decided;
}

std::optional<NavigationActionPolicy> HeadlessWebEngine::navigateTop(const std::string& address, const FrameInfo& frame) {
  if (!mayAsk(address, "page")) return NavigationActionPolicy::Cancel;
  auto decided = std::make_shared<std::optional<NavigationActionPolicy>>();
  std::weak_ptr<bool> alive = alive_;
  client_.webEngineDecidePolicy({{address}, NavigationType::Other, frame, mainFrame()},
                                [this, alive, decided, address](NavigationActionPolicy policy) {
                                  *decided = policy;
                                  if (!alive.expired() && policy == NavigationActionPolicy::Allow) start(address, false);
                                });
  return *decided;
}

std::optional<FrameInfo> HeadlessWebEngine::loadFrame(const std::string& address, std::optional<FrameInfo> parent) {
  const FrameInfo container = parent.value_or(mainFrame());
  if (!allowed_.allows(address)) {
    OriginAllowList::logRefused("frame", address);
    return std::nullopt;
  }
  FrameInfo frame = FrameInfo::subFrame(address);
  if (frame.securityOrigin.host.empty() && address.starts_with("about:")) frame.securityOrigin = container.securityOrigin;
  auto decided = std::make_shared<std::optional<NavigationActionPolicy>>();
  client_.webEngineDecidePolicy({{address}, NavigationType::Other, container, frame},
                                [decided](NavigationActionPolicy policy) { *decided = policy; });
  if (*decided != NavigationActionPolicy::Allow) return std::nullopt;
  if (!address.starts_with("about:")) sent_.push_back(address);
  return frame;
}

void HeadlessWebEngine::redirectPendingLoad(const std::string& address) {
  if (!pending_) return;
  if (!allowed_.allows(address)) {
    OriginAllowList::logRefused("redirect", address);
    return failProvisionalLoading(kCancelled);
  }
  sent_.push_back(address);
  pending_->url = address;
}

bool HeadlessWebEngine::sendRequest(const std::string& address) {
  if (!allowed_.allows(address)) {
    OriginAllowList::logRefused("request", address);
    return false;
  }
  sent_.push_back(address);
  return true;
}

bool HeadlessWebEngine::postMessage(const std::string& name, boost::json::value body,
                                    std::optional<FrameInfo> frame) {
  if (!contentController_ || !contentController_->hasScriptMessageHandlerForName(name)) return false;
  client_.webEngineDidReceiveScriptMessage({name, std::move(body), frame.value_or(mainFrame())});
  return true;
}

void HeadlessWebEngine::runAlert(const std::string& message, std::function<void()> done) {
  client_.webEngineRunAlert(message, mainFrame(), std::move(done));
}

void HeadlessWebEngine::runConfirm(const std::string& message, std::function<void(bool)> done) {
  client_.webEngineRunConfirm(message, mainFrame(), std::move(done));
}

void HeadlessWebEngine::runPrompt(const std::string& prompt, const std::string& defaultText,
                                  std::function<void(std::optional<std::string>)> done) {
  client_.webEngineRunPrompt(prompt, defaultText, mainFrame(), std::move(done));
}

}  // namespace webkit
