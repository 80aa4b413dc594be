#include "MARKETS/VC/OVMarketsQuoteListController.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "UIKit/Application/Application.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

void OVMarketsQuoteListController::p_setSymbols(quotelist::Symbols fresh) {
  symbols = std::move(fresh);
  rows_.rebuild(symbols);
}

void OVMarketsQuoteListController::p_followQuotes() {
  auto self = std::static_pointer_cast<OVMarketsQuoteListController>(shared_from_this());
  OVMarketsSocket::sharedInstance().addDelegate(std::static_pointer_cast<OVMarketsWebSocketDelegate>(self));
  OVTradeAccountManager::shardManager().addDelegate(std::static_pointer_cast<OVTradeAccountManagerProtocol>(self));
  auto weak = foundation::weakSelf(this);
  auto& center = foundation::NotificationCenter::defaultCenter();
  keepObservation(center.addObserver(ui::UIApplicationWillEnterForegroundNotification, [weak](const foundation::Notification&) {
    if (auto me = weak.lock()) me->syncLatestPrice();
  }));
  keepObservation(center.addObserver(kQuotationSettingChangedNotification, [weak](const foundation::Notification&) {
    if (auto me = weak.lock()) me->p_reload();
  }));
}
