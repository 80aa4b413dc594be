#include "WebKit/WebView.h"

#include <algorithm>

namespace webkit {

namespace {

// A phone page's body text, its headings (<h1> to <h3>) and its small print.
constexpr double kStandInFontSize = 17;
constexpr double kStandInHeadingSizes[] = {26, 21, 19};
constexpr double kStandInSmallSize = 13;

ui::AttributedString standInText(const StandInPage& page) {
  ui::AttributedString text(page.text, ui::TextAttributes{.font = ui::Font::systemFont(kStandInFontSize),
                                                          .foregroundColor = ui::Color::rgba(0, 0, 0)});
  for (const auto& span : page.spans) {
    const ui::TextRange range{span.begin, span.end - span.begin};
    if (span.heading > 0)
      text.addAttributes(range, {.font = ui::Font::systemFont(kStandInHeadingSizes[span.heading - 1], ui::FontWeight::Bold)});
    else
      text.addAttributes(range, {.font = ui::Font::systemFont(kStandInSmallSize),
                                 .foregroundColor = ui::Color::rgb255(0x6B, 0x70, 0x79)});
  }
  return text;
}

WebViewConfiguration completed(WebViewConfiguration configuration) {
  if (!configuration.userContentController)
    configuration.userContentController = std::make_shared<UserContentController>();
  return configuration;
}

// Runs `done` at most once, whatever the listener does with the copies it was given.
template <class... Args>
std::function<void(Args...)> once(std::function<void(Args...)> done) {
  auto pending = std::make_shared<std::function<void(Args...)>>(std::move(done));
  return [pending](Args... args) {
    if (!*pending) return;
    auto call = std::move(*pending);
    *pending = nullptr;
    call(std::forward<Args>(args)...);
  };
}

}  // namespace

WebView::WebView(const ui::Rect& frame, WebViewConfiguration configuration)
    : ui::View(frame), configuration_(completed(std::move(configuration))) {
  engine_ = makeWebEngine(*this, configuration_);
}

WebView::~WebView() = default;

SecurityOrigin WebView::mainFrameSecurityOrigin() const {
  const auto url = engine_->url();
  return url ? SecurityOrigin::fromURL(*url) : SecurityOrigin{};
}

void WebView::evaluateJavaScript(const std::string& script, JavaScriptCompletion completion) {
  engine_->evaluateJavaScript(script, std::move(completion));
}

void WebView::setAllowedOrigins(OriginAllowList list) {
  allowedOrigins_ = std::move(list);
  engine_->setAllowedOrigins(allowedOrigins_);
}

void WebView::setCustomUserAgent(std::optional<std::string> userAgent) {
  customUserAgent_ = std::move(userAgent);
  engine_->setCustomUserAgent(customUserAgent_);
}

uint64_t WebView::addObserver(Observer observer) {
  observers_.emplace_back(nextObserver_, std::move(observer));
  return nextObserver_++;
}

void WebView::removeObserver(uint64_t id) {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void WebView::loadRequest(const URLRequest& request) {
  engine_->loadRequest(request);
  showStandInText();
}

void WebView::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
  engine_->loadHTMLString(html, baseURL);
  showStandInText();
}

void WebView::showStandInText() {
  const StandInPage page = engine_->standInPage();
  if (page.text.empty()) {
    if (standInLabel_) standInLabel_->removeFromSuperview();
    standInLabel_.reset();
    return;
  }
  if (!standInLabel_) {
    standInLabel_ = std::make_shared<ui::Label>();
    standInLabel_->setNumberOfLines(0);
    addSubview(standInLabel_);
    setClipsToBounds(true);
  }
  standInMarginTop_ = page.marginTop;
  standInMarginSide_ = page.marginSide;
  standInLabel_->setAttributedText(standInText(page));
  setNeedsLayout();
}

void WebView::layoutSubviews() {
  ui::View::layoutSubviews();
  if (standInLabel_) {
    const double width = std::max(0.0, bounds().width() - 2 * standInMarginSide_);
    // The words start at the top and run on past the foot, as a page longer than the screen.
    const double height = standInLabel_->sizeThatFits({width, 0}).height;
    standInLabel_->setFrame({standInMarginSide_, standInMarginTop_, width, height});
  }
  engine_->webViewDidLayout(*this);
}

void WebView::didMoveToWindow() { engine_->webViewDidLayout(*this); }

// Engine reports ---

void WebView::webEngineDidChange(WebViewProperty property) {
  const auto observers = observers_;  // an observer may remove itself
  for (const auto& [id, observer] : observers) observer(*this, property);
}

void WebView::webEngineDecidePolicy(const NavigationAction& action,
                                    std::function<void(NavigationActionPolicy)> decisionHandler) {
  auto decide = once(std::move(decisionHandler));
  if (const auto delegate = navigationDelegate_.lock())
    delegate->decidePolicyForNavigationAction(*this, action, decide);
  else
    decide(NavigationActionPolicy::Allow);
}

void WebView::webEngineDidStartProvisionalNavigation() {
  if (const auto delegate = navigationDelegate_.lock()) delegate->didStartProvisionalNavigation(*this);
}

void WebView::webEngineDidCommitNavigation() {
  ++mainFrameCommits_;
  if (const auto delegate = navigationDelegate_.lock()) delegate->didCommitNavigation(*this);
}

void WebView::webEngineDidFinishNavigation() {
  showStandInText();  // a page fetched after its load began brings its words only now
  if (const auto delegate = navigationDelegate_.lock()) delegate->didFinishNavigation(*this);
}

void WebView::webEngineDidFailProvisionalNavigation(const WebError& error) {
  if (const auto delegate = navigationDelegate_.lock()) delegate->didFailProvisionalNavigation(*this, error);
}

void WebView::webEngineDidFailNavigation(const WebError& error) {
  if (const auto delegate = navigationDelegate_.lock()) delegate->didFailNavigation(*this, error);
}

void WebView::webEngineWebContentProcessDidTerminate() {
  if (const auto delegate = navigationDelegate_.lock()) delegate->webViewWebContentProcessDidTerminate(*this);
}

void WebView::webEngineRunAlert(const std::string& message, const FrameInfo& frame, std::function<void()> done) {
  auto answer = once(std::move(done));
  if (const auto delegate = uiDelegate_.lock())
    delegate->runJavaScriptAlertPanelWithMessage(*this, message, frame, answer);
  else
    answer();
}

void WebView::webEngineRunConfirm(const std::string& message, const FrameInfo& frame,
                                  std::function<void(bool)> done) {
  auto answer = once(std::move(done));
  if (const auto delegate = uiDelegate_.lock())
    delegate->runJavaScriptConfirmPanelWithMessage(*this, message, frame, answer);
  else
    answer(false);
}

void WebView::webEngineRunPrompt(const std::string& prompt, const std::string& defaultText, const FrameInfo& frame,
                                 std::function<void(std::optional<std::string>)> done) {
  auto answer = once(std::move(done));
  if (const auto delegate = uiDelegate_.lock())
    delegate->runJavaScriptTextInputPanelWithPrompt(*this, prompt, defaultText, frame, answer);
  else
    answer(std::nullopt);
}

void WebView::webEngineDidReceiveScriptMessage(const ScriptMessage& message) {
  configuration_.userContentController->didReceiveScriptMessage(message);
}

}  // namespace webkit
