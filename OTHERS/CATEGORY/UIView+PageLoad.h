#pragma once
// A page state on any view: one cover per host, reused from state to state until it is
// dismissed; the next display after a dismissal builds a new cover. The host owns its cover.
// Main thread only.

#include "COMPONENT/PAGELOAD/PageLoadView.h"

#include <functional>
#include <memory>

void ov_displayPageLoadingView(const ui::ViewPtr& host);
void ov_displayPageLoading(const ui::ViewPtr& host, const std::shared_ptr<PageLoadConfig>& config);
// `customise` gets the cover after the state is shown (to re-anchor or restyle it).
void ov_displayPageLoading(const ui::ViewPtr& host, const std::shared_ptr<PageLoadConfig>& config,
                           const std::function<void(PageLoadView&)>& customise);
// Removes and detaches the host's cover; nothing without one.
void ov_dismissPageLoadingView(const ui::ViewPtr& host);
// The host's cover, made and attached on first use.
std::shared_ptr<PageLoadView> t_pageLoadView(const ui::ViewPtr& host);
// The host's cover when it has one (no creation).
std::shared_ptr<PageLoadView> ov_existingPageLoadView(const ui::View& host);
