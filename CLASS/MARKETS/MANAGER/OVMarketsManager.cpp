#include "MARKETS/MANAGER/OVMarketsManager.h"

#include "Foundation/JsonLiteralParser.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "UIKit/Application/ApplicationNotifications.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <boost/json/serialize.hpp>

#include <algorithm>

namespace {

// The sender rides along, so a listener can tell one manager's list from another's.
void postWatchListChanged(std::shared_ptr<OVMarketsManager> sender) {
  foundation::NotificationCenter::defaultCenter().post(kWatchListChangedNotification, std::move(sender));
}

std::vector<OVMarketsManager::Category> cachedCatalogue() {
  const auto text = foundation::UserDefaults::standardUserDefaults().stringForKey(kZUDCategorySymbolList);
  if (!text) return {};
  foundation::JsonParseResult parsed = foundation::parseJson(*text);
  if (!parsed) return {};
  std::vector<OVMarketsManager::Category> out;
  for (auto& c : foundation::modelsFromJson<OVMarketsCategorySymbolModel>(parsed.document->root(),
                                                                         &parsed.document->literals()))
    out.push_back(std::make_shared<OVMarketsCategorySymbolModel>(std::move(c)));
  return out;
}

void storeCatalogue(const std::vector<OVMarketsManager::Category>& list) {
  boost::json::array array;
  for (const auto& c : list) array.push_back(foundation::modelToJson(*c));
  foundation::UserDefaults::standardUserDefaults().setString(boost::json::serialize(array), kZUDCategorySymbolList);
}

}  // namespace

OVMarketsManager& OVMarketsManager::sharedInstance() {
  static const std::shared_ptr<OVMarketsManager> shared = std::make_shared<OVMarketsManager>();
  return *shared;
}

void OVMarketsManager::config() {
  if (configured_) return;
  configured_ = true;
  categorySymbolList_ = cachedCatalogue();
  syncMarketSymbolListOnCompletionBlock(nullptr);
  syncWatchListFromServer(nullptr);

  auto& center = foundation::NotificationCenter::defaultCenter();
  std::weak_ptr<OVMarketsManager> weak = weak_from_this();
  tokens_.push_back(center.addObserver("kUserLoginStateChangeNotification", [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->onLoginStateChange();
  }));
  tokens_.push_back(center.addObserver(net::kReachabilityChangedNotification, [weak](const foundation::Notification& n) {
    auto self = weak.lock();
    auto monitor = std::static_pointer_cast<net::Reachability>(n.object);
    if (self && monitor && monitor->isReachable()) self->p_refreshDataIfNeed();
  }));
  tokens_.push_back(center.addObserver(ui::UIApplicationDidBecomeActiveNotification,
                                       [weak](const foundation::Notification&) {
                                         if (auto self = weak.lock()) self->p_refreshDataIfNeed();
                                       }));
  reachability_ = net::Reachability::reachabilityForInternetConnection();
  if (reachability_) reachability_->startNotifier();
}

void OVMarketsManager::reset() {
  categorySymbolList_.clear();
  watchList_.reset();
  ++watchListEpoch_;
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.removeObjectForKey(kZUDCategorySymbolList);
  defaults.synchronize();
  p_refreshDataIfNeed();
}

void OVMarketsManager::p_refreshDataIfNeed() {
  if (categorySymbolList_.empty()) syncMarketSymbolListOnCompletionBlock(nullptr);
  if (!watchList_ || watchList_->empty()) syncWatchListFromServer(nullptr);
}

void OVMarketsManager::onLoginStateChange() {
  // Whoever is signed in now, the list on hand is not theirs until their own answer arrives.
  watchList_.reset();
  ++watchListEpoch_;
  syncWatchListFromServer(nullptr);
  if (!OVCustomerManager::sharedManager().isLogin()) postWatchListChanged(shared_from_this());
}

// Catalogue ---

void OVMarketsManager::syncMarketSymbolListOnCompletionBlock(CategoryBlock block) {
  if (block) categorySymbolBlocks_.push_back(std::move(block));
  if (categoryTask_) return;
  std::weak_ptr<OVMarketsManager> weak = weak_from_this();
  categoryTask_ = OVMarketsNetwork::getAllCategorySymbolListWithModelClass(
      OVModelClass::of<OVMarketsCategorySymbolModel>(), [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        if (r.responseCode == 200) {
          self->categorySymbolList_ = r.models<OVMarketsCategorySymbolModel>();
          storeCatalogue(self->categorySymbolList_);
        }
        auto blocks = std::move(self->categorySymbolBlocks_);
        self->categorySymbolBlocks_.clear();
        self->categoryTask_.reset();
        for (const auto& b : blocks) b(self->categorySymbolList_);
      });
}

std::optional<std::vector<OVMarketsManager::Symbol>> OVMarketsManager::filterSymbolsWithCategoryCode(
    const std::string& code) const {
  if (code.empty()) return std::nullopt;
  for (const auto& c : categorySymbolList_)
    if (c->categoryCode == code) return c->symbolList;
  return std::nullopt;
}

OVMarketsManager::Symbol OVMarketsManager::filterSymbolsWithSymbolCode(const std::string& code) const {
  if (code.empty()) return nullptr;
  for (const auto& c : categorySymbolList_)
    for (const auto& s : c->symbolList)
      if (s && s->symbolCode == code) return s;
  return nullptr;
}

// Watch list ---

bool OVMarketsManager::isWatchedWithSymbolCode(const std::string& code) const {
  if (code.empty() || !watchList_) return false;
  return std::any_of(watchList_->begin(), watchList_->end(), [&](const Symbol& s) { return s && s->symbolCode == code; });
}

void OVMarketsManager::addWatch(const std::string& code, SuccessBlock completion) {
  if (isWatchedWithSymbolCode(code)) {
    if (completion) completion(true);
    return;
  }
  Symbol model = watchList_ ? filterSymbolsWithSymbolCode(code) : nullptr;
  if (!model) {
    if (completion) completion(false);
    return;
  }
  watchList_->push_back(model);
  const std::uint64_t epoch = ++watchListEpoch_;
  postWatchListChanged(shared_from_this());
  std::weak_ptr<OVMarketsManager> weak = weak_from_this();
  updateWatchListToServer([weak, epoch, model, completion = std::move(completion)](bool ok) {
    auto self = weak.lock();
    if (self && !ok && epoch == self->watchListEpoch_ && self->watchList_) {
      auto& list = *self->watchList_;
      list.erase(std::remove(list.begin(), list.end(), model), list.end());
      ++self->watchListEpoch_;
      postWatchListChanged(self);
    }
    if (completion) completion(ok);
  });
}

void OVMarketsManager::removeWatch(const std::string& code, SuccessBlock completion) {
  if (!isWatchedWithSymbolCode(code)) {
    if (completion) completion(watchList_.has_value());
    return;
  }
  auto it = std::find_if(watchList_->begin(), watchList_->end(), [&](const Symbol& s) { return s && s->symbolCode == code; });
  const auto index = size_t(it - watchList_->begin());
  Symbol model = *it;
  watchList_->erase(it);
  const std::uint64_t epoch = ++watchListEpoch_;
  postWatchListChanged(shared_from_this());
  std::weak_ptr<OVMarketsManager> weak = weak_from_this();
  updateWatchListToServer([weak, epoch, index, model, completion = std::move(completion)](bool ok) {
    auto self = weak.lock();
    if (self && !ok && epoch == self->watchListEpoch_ && self->watchList_) {
      auto& list = *self->watchList_;
      list.insert(list.begin() + std::ptrdiff_t(std::min(index, list.size())), model);
      ++self->watchListEpoch_;
      postWatchListChanged(self);
    }
    if (completion) completion(ok);
  });
}

void OVMarketsManager::updateWatchListWithSymbols(const std::vector<Symbol>& symbols, SuccessBlock completion) {
  if (!watchList_) return;
  watchList_->clear();
  for (const auto& s : symbols)
    if (s) watchList_->push_back(s);
  ++watchListEpoch_;
  updateWatchListToServer(std::move(completion));
}

void OVMarketsManager::syncWatchListFromServer(SuccessBlock completion) {
  std::weak_ptr<OVMarketsManager> weak = weak_from_this();
  const std::uint64_t epoch = watchListEpoch_;
  OVMarketsNetwork::getWatchListWithModelClass(
      OVModelClass::of<OVMarketsSymbolModel>(), [weak, epoch, completion = std::move(completion)](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        const bool ok = r.responseCode == 200;
        if (ok && epoch == self->watchListEpoch_) {
          self->watchList_ = r.models<OVMarketsSymbolModel>();
          postWatchListChanged(self);
        }
        if (completion) completion(ok);
      });
}

void OVMarketsManager::updateWatchListToServer(SuccessBlock completion) {
  std::vector<std::string> codes;
  if (watchList_)
    for (const auto& s : *watchList_) codes.push_back(s->symbolCode);
  updateWatchList(codes, std::move(completion));
}

void OVMarketsManager::updateWatchList(const std::vector<std::string>& codes, SuccessBlock completion) {
  OVMarketsNetwork::updateWatchList(codes, std::nullopt, [completion = std::move(completion)](const OVResponse& r) {
    if (completion) completion(r.responseCode == 200);
  });
}
