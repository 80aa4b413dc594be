#pragma once
// The handler of the chat-detail route: its "jsonParam" names a conversation by "chatId" alone.
// The conversation is looked up in the user's chat list and its chat screen pushed on the screen
// on top; a link of the chat already on top, an id the list does not hold, or a value that is no
// such JSON opens nothing. Nothing from the link itself is shown. The route table lists the log-in
// guard before it. Stateless; main thread only.

#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

#include <cstdint>

class OVIMChatDetailRouterHandler : public OVRouterOpenInterceptor {
 public:
  bool checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&, const OVRouterItem&) override {
    return true;
  }
  void customePageOpenHandleWithURL(const foundation::URLComponents& url, const OVRouterItem& item) override;
  // The lookup and the push, once the link's chat id is known.
  static void openChatWithId(std::int64_t chatId);
};
