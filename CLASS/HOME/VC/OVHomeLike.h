#pragma once
// The like of an analysis post or a news article: a loading HUD on `hud`, the opposite of the
// record's like sent, and only an accepted answer (200) moving the record's flag and count, so
// record, row and server never disagree; a refusal shows the server's message. `done` hears
// whether the row may flip. Main thread only.

#include "CATEGORY/UIView+ZUDHud.h"
#include "HOME/API/OVHomeNetwork.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <functional>
#include <memory>

// Signed out: opens the log-in screen and answers true, so the tap changes nothing else.
inline bool ov_openLoginWhenSignedOut() {
  if (OVCustomerManager::sharedManager().isLogin()) return false;
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
  return true;
}

template <class Record>
void ov_sendLike(const ui::ViewPtr& hud, const std::shared_ptr<Record>& item, const char* type,
                 const std::function<void(bool)>& done) {
  ov_showHUDLoading(hud);
  const bool flag = !item->supportFlag;
  std::weak_ptr<Record> weakItem = item;
  OVHomeNetwork::socialSupportWithSupportId(item->id, flag, type, [hud, weakItem, flag, done](const OVResponse& r) {
    const bool refused = r.responseCode != 200;
    if (refused && !r.responseMessage.empty())
      ov_showHUDMessage(hud, r.responseMessage);
    else
      ov_dismissHUDLoading(hud);
    auto record = weakItem.lock();
    if (refused || !record) {
      if (done) done(false);
      return;
    }
    record->supportFlag = flag;
    record->support += flag ? 1 : -1;
    if (done) done(true);
  });
}
