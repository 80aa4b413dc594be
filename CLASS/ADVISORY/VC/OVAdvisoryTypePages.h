#pragma once
// One page of a notification type's messages into a list screen: the list covered with the
// loading state, the request, and the standard completion whose failed state retries from page 1.
// Main thread only.

#include "ADVISORY/API/OVAdvisoryNetwork.h"
#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "CATEGORY/UIView+PageLoad.h"

#include <memory>
#include <string>

template <class Screen>
void ovAdvisoryRequestTypePage(const std::shared_ptr<Screen>& screen, const std::string& type, std::uint64_t pageSize,
                               void (Screen::*request)()) {
  ov_displayPageLoadingView(screen->tableView());
  std::weak_ptr<Screen> weak = screen;
  OVAdvisoryNetwork::getMessageListWithType(
      type, int64_t(screen->pageNo), pageSize, OVModelClass::of<OVAdvisoryListModel>(),
      [weak, request](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        self->handleResponseResult(response, [weak, request] {
          if (auto me = weak.lock()) {
            me->pageNo = 1;
            ((*me).*request)();
          }
        });
      });
}
