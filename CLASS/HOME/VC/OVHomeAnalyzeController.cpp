#include "HOME/VC/OVHomeAnalyzeController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "HOME/API/OVHomeNetwork.h"
#include "HOME/ML/OVHomeAnalyze.h"
#include "HOME/VW/OVAnalyzeCell.h"
#include "HOME/VW/OVAnalyzeHeader.h"
#include "HOME/VW/OVAnalyzeSubscribeAlert.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

std::vector<std::shared_ptr<OVMarketsCategoryModel>> chipsWith(const std::vector<OVMarketsManager::Category>& catalogue) {
  auto all = std::make_shared<OVMarketsCategoryModel>();
  all->categoryName = OVLocalizedString("Home_Genius_Filter_All");
  std::vector<std::shared_ptr<OVMarketsCategoryModel>> chips{all};
  for (const auto& c : catalogue) {
    if (!c) continue;
    auto chip = std::make_shared<OVMarketsCategoryModel>();
    chip->categoryCode = c->categoryCode;
    chip->categoryName = c->categoryName;
    chips.push_back(std::move(chip));
  }
  return chips;
}

}  // namespace

void OVHomeAnalyzeController::viewDidLoad() {
  OVHomeFeedListController::viewDidLoad();
  pageNo = 1;
  p_setupViews();
  if (!quotationFlag) {
    p_requestCateries();
    p_requestMarketAnalyze();
  }
  OVTradeAccountManager::shardManager().addDelegate(
      std::static_pointer_cast<OVHomeAnalyzeController>(shared_from_this()));
  auto weak = foundation::weakSelf(this);
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      kMarketAnalyseSubscribeNotification, [weak](const foundation::Notification& n) {
        if (auto self = weak.lock()) self->p_marketAnalyseSubscribeChanged(n.userInfo);
      }));
}

void OVHomeAnalyzeController::p_setupViews() {
  auto table = tableView();
  auto weak = foundation::weakSelf(this);
  double top = 0;
  if (!quotationFlag) {
    p_addChipHeader([weak](const std::string& code) {
      if (auto self = weak.lock()) self->categoryCode = code.empty() ? std::nullopt : std::optional<std::string>(code);
    });
    top = OVAnalyzeHeader::kHeight;
  }
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(kEstimatedRowHeight);
  ov_registeAllWith(*table, {OVAnalyzeCell::cellID()});
  p_setupFeedTable(top);
}

void OVHomeAnalyzeController::p_requestCateries() {
  auto& markets = OVMarketsManager::sharedInstance();
  if (!markets.categorySymbolList().empty()) {
    header->setDatas(chipsWith(markets.categorySymbolList()));
    return;
  }
  auto weak = foundation::weakSelf(this);
  markets.syncMarketSymbolListOnCompletionBlock([weak](const std::vector<OVMarketsManager::Category>& catalogue) {
    if (auto self = weak.lock(); self && self->header) self->header->setDatas(chipsWith(catalogue));
  });
}

void OVHomeAnalyzeController::setSymbolCode(const std::string& code) {
  if (code == symbolCode_) return;
  symbolCode_ = code;
  pageNo = 1;
  p_requestMarketAnalyze();
}

void OVHomeAnalyzeController::p_requestMarketAnalyze() { p_requestPage(pageNo < 1 ? 1 : pageNo); }

void OVHomeAnalyzeController::p_requestPage(std::uint64_t page) {
  if (!tableView()) return;
  auto done = p_pageCompletion(page);
  const auto model = OVModelClass::of<OVHomeAnalyze>();
  if (quotationFlag)
    OVHomeNetwork::getAnalyzeListWithModelClassSymbolCode(model, symbolCode_, std::int64_t(page), kPageSize, done);
  else
    OVHomeNetwork::getAnalyzeListWithModelClassCategoryCode(model, categoryCode.value_or(std::string()),
                                                            std::int64_t(page), kPageSize, done);
}

std::shared_ptr<OVHomeAnalyze> OVHomeAnalyzeController::p_itemAt(int64_t row) const {
  if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVHomeAnalyze>(dataSourceArray[size_t(row)]);
}

ui::TableViewCellPtr OVHomeAnalyzeController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVAnalyzeCell>(table.dequeueReusableCellWithIdentifier(OVAnalyzeCell::cellID(), path));
  auto item = p_itemAt(path.row);
  cell->setModel(item);
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVHomeAnalyze> weakItem = item;
  cell->setSubscribeBlock([weak, weakItem] {
    auto self = weak.lock();
    if (!self || ov_openLoginWhenSignedOut()) return;
    if (auto record = weakItem.lock()) self->p_analyzeSubscribe(record);
  });
  p_bindLike(*cell, item, &OVHomeAnalyzeController::p_analyzeLike);
  return cell;
}

void OVHomeAnalyzeController::p_analyzeLike(const std::shared_ptr<OVHomeAnalyze>& item,
                                            const std::function<void(bool)>& done) {
  ov_sendLike(p_hostView(), item, "ANALYSIS", done);
}

void OVHomeAnalyzeController::p_analyzeSubscribe(const std::shared_ptr<OVHomeAnalyze>& item) {
  auto view = p_hostView();
  ov_showHUDLoading(view);
  const bool subscribing = !item->u_subscribeStatus();
  const std::string symbol = item->name;
  auto weak = foundation::weakSelf(this);
  OVHomeNetwork::updateCommonSwitchWithSymbol(symbol, "NEWS_ANALYSIS", subscribing,
                                              [weak, view, subscribing, symbol](const OVResponse& r) {
                                                ov_dismissHUDLoading(view);
                                                auto self = weak.lock();
                                                if (self && r.responseCode == 200 && subscribing)
                                                  self->p_subscribeAlert(symbol);
                                              });
}

void OVHomeAnalyzeController::p_subscribeAlert(const std::string& symbol) {
  ui::ViewControllerPtr host = superWeakVC.lock();
  if (!host) host = shared_from_this();
  OVAnalyzeSubscribeAlert::initWithSymbolCode(symbol)->ov_showAlertPopupOn(host);
}

void OVHomeAnalyzeController::p_marketAnalyseSubscribeChanged(const boost::json::object& info) {
  const auto* name = info.if_contains("name");
  const auto* enable = info.if_contains("enable");
  if (!name || !enable || !name->is_string() || !enable->is_string()) return;
  bool changed = false;
  for (const auto& m : dataSourceArray) {
    auto item = std::dynamic_pointer_cast<OVHomeAnalyze>(m);
    if (!item || item->name != name->as_string()) continue;
    item->subscribeStatus = std::string(enable->as_string());
    changed = true;
  }
  if (changed) tableView()->reloadData();
}

void OVHomeAnalyzeController::onMTAccountManagerCurrentAccountChanged() {
  if (quotationFlag || !isViewLoaded()) return;
  pageNo = 1;
  p_requestMarketAnalyze();
}

void OVHomeAnalyzeController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  auto item = p_itemAt(path.row);
  if (item && !item->jumpURL.empty()) OVRouter::openURLString(item->jumpURL);
}
