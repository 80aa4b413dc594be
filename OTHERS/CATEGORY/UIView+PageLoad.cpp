#include "CATEGORY/UIView+PageLoad.h"

namespace {
const char kPageLoadViewKey = 0;
}  // namespace

std::shared_ptr<PageLoadView> ov_existingPageLoadView(const ui::View& host) {
  return std::static_pointer_cast<PageLoadView>(host.associatedObject(&kPageLoadViewKey));
}

std::shared_ptr<PageLoadView> t_pageLoadView(const ui::ViewPtr& host) {
  if (auto cover = ov_existingPageLoadView(*host)) return cover;
  auto cover = PageLoadView::defaultPageLoadView();
  host->setAssociatedObject(&kPageLoadViewKey, cover);
  return cover;
}

void ov_displayPageLoadingView(const ui::ViewPtr& host) { ov_displayPageLoading(host, PageLoadConfig::loadingConfig()); }

void ov_displayPageLoading(const ui::ViewPtr& host, const std::shared_ptr<PageLoadConfig>& config) {
  ov_displayPageLoading(host, config, {});
}

void ov_displayPageLoading(const ui::ViewPtr& host, const std::shared_ptr<PageLoadConfig>& config,
                           const std::function<void(PageLoadView&)>& customise) {
  auto cover = t_pageLoadView(host);
  cover->setBackgroundColor(host->backgroundColor());
  cover->showLoadConfig(config, host);
  if (customise) customise(*cover);
}

void ov_dismissPageLoadingView(const ui::ViewPtr& host) {
  if (!host) return;
  auto cover = ov_existingPageLoadView(*host);
  if (!cover) return;
  cover->removeFromSuperview();
  host->setAssociatedObject(&kPageLoadViewKey, nullptr);
}
