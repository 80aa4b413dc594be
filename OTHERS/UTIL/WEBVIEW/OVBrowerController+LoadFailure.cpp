// The in-app browser's state for a page that did not load.
#include "UTIL/WEBVIEW/OVBrowerController.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"

namespace {

// Stops the browser made itself: a load replaced by the next, a link handed elsewhere.
bool stoppedOnPurpose(const webkit::WebError& error) {
  constexpr int kCancelled = -999, kFrameLoadInterrupted = 102, kPolicyIgnored = 204;
  if (error.domain == "NSURLErrorDomain") return error.code == kCancelled;
  if (error.domain == "WebKitErrorDomain") return error.code == kFrameLoadInterrupted || error.code == kPolicyIgnored;
  return false;
}

}  // namespace

void OVBrowerController::showLoadFailure(const webkit::WebError& error) {
  if (stoppedOnPurpose(error) || !url_) return;
  foundation::log::warn("browser: the page did not load ({} {})", error.domain, error.code);
  // The page is a window of its own in the desktop host: hidden, it leaves the state in view.
  if (webView_) webView_->setHidden(true);
  auto weak = foundation::weakSelf(this);
  ov_displayPageLoading(view(), PageLoadConfig::netErrorConfig([weak] {
                          if (auto self = weak.lock()) self->retryLoad();
                        }));
}

void OVBrowerController::retryLoad() {
  ov_dismissPageLoadingView(view());
  if (webView_) webView_->setHidden(false);
  loadUrl(url_, screenTitle());
}
