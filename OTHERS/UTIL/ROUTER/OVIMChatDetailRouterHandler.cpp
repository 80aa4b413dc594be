#include "UTIL/ROUTER/OVIMChatDetailRouterHandler.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/Log.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

bool chatOnTop(std::int64_t chatId) {
  const auto chat = std::dynamic_pointer_cast<OVIMViewController>(OVCommon::currentViewController());
  return chat && chat->chatListModel && chat->chatListModel->chatId == chatId;
}

}  // namespace

void OVIMChatDetailRouterHandler::customePageOpenHandleWithURL(const foundation::URLComponents& url,
                                                               const OVRouterItem&) {
  const auto query = OVRouter::queryDicFromURL(url);
  const auto it = query ? query->find("jsonParam") : OVRouterQuery::const_iterator{};
  const auto chatId = query && it != query->end() ? OVIMViewController::chatIdFromJsonParam(it->second) : std::nullopt;
  if (!chatId) {
    foundation::log::info("chat-detail link ignored: its jsonParam names no chat");
    return OVRouter::explainRoute(OVLocalizedString("Route_No_Chat"));
  }
  openChatWithId(*chatId);
}

void OVIMChatDetailRouterHandler::openChatWithId(std::int64_t chatId) {
  if (chatOnTop(chatId)) return;
  OVIMNetService::getChatListWithModelClass(
      OVModelClass::of<OVIMListModel>(), "0", OVCustomerManager::sharedManager().imUserId(),
      [chatId](const OVResponse& r) {
        // Without the list the link cannot be checked; the user is told it did not get through.
        if (r.responseCode != 200) return ov_showHUDMessage(OVLocalizedString("Net_Error"));
        std::shared_ptr<OVIMListModel> found;
        for (auto& chat : r.models<OVIMListModel>())
          if (chat->chatId == chatId) found = chat;
        if (!found) {
          foundation::log::info("chat-detail link ignored: the chat is not the user's");
          return OVRouter::explainRoute(OVLocalizedString("Route_Not_Your_Chat"));
        }
        // The answer may come after the user opened that chat some other way.
        if (chatOnTop(chatId)) return;
        auto* nav = OVRouter::navigationControllerOnTop();
        if (!nav) return;
        auto chat = std::make_shared<OVIMViewController>();
        chat->chatListModel = found;
        chat->setHidesBottomBarWhenPushed(true);
        nav->pushViewController(chat, true);
      });
}
