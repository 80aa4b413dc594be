#include "MARKETS/VC/OVMarketsWatchListSelectController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/VW/OVMarketsWatchListSelectCell.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace watchselect {

void changeWatchStatus(const std::shared_ptr<OVMarketsSymbolModel>& model, bool wanted, const ui::ViewControllerPtr& from,
                       std::function<void(bool ok, bool watched)> done) {
  auto& markets = OVMarketsManager::sharedInstance();
  const std::string code = model ? model->symbolCode : std::string();
  if (!OVCustomerManager::sharedManager().isLogin()) {
    done(false, markets.isWatchedWithSymbolCode(code));
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), from);
    return;
  }
  auto answer = [code, done = std::move(done)](bool ok) { done(ok, OVMarketsManager::sharedInstance().isWatchedWithSymbolCode(code)); };
  if (wanted) markets.addWatch(code, answer);
  else markets.removeWatch(code, answer);
}

void showWatchedState(ui::TableView& table, const std::string& code) {
  for (const auto& cell : table.visibleCells())
    if (auto* row = dynamic_cast<OVMarketsWatchListSelectCell*>(cell.get()); row && row->symbolModel && row->symbolModel->symbolCode == code)
      row->onWatchStatusChanged(OVMarketsManager::sharedInstance().isWatchedWithSymbolCode(code));
}

}  // namespace watchselect

std::shared_ptr<OVMarketsWatchListSelectController> OVMarketsWatchListSelectController::initWithCategoryCode(const std::string& code) {
  auto page = std::make_shared<OVMarketsWatchListSelectController>();
  page->categoryCode = code;
  return page;
}

void OVMarketsWatchListSelectController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto table = tableView();
  ov_registeAllWith(*table, {OVMarketsWatchListSelectCell::cellID()});
  if (auto list = OVMarketsManager::sharedInstance().filterSymbolsWithCategoryCode(categoryCode)) symbols = *list;
  table->setContentInset({0, 0, 0, 0});
}

void OVMarketsWatchListSelectController::chanegWatchStatus(const std::shared_ptr<OVMarketsSymbolModel>& model, bool toStatu,
                                                           const ui::IndexPath&) {
  auto weak = foundation::weakSelf(this);
  const std::string code = model ? model->symbolCode : std::string();
  // The answer finds the row by its symbol: the list under the tapped place may have changed.
  watchselect::changeWatchStatus(model, toStatu, shared_from_this(), [weak, code](bool, bool) {
    if (auto self = weak.lock())
      if (auto table = self->tableView()) watchselect::showWatchedState(*table, code);
  });
}

ui::TableViewCellPtr OVMarketsWatchListSelectController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVMarketsWatchListSelectCell>(
      table.dequeueReusableCellWithIdentifier(OVMarketsWatchListSelectCell::cellID(), path));
  auto model = size_t(path.row) < symbols.size() ? symbols[size_t(path.row)] : nullptr;
  cell->setSymbolModel(model, model && OVMarketsManager::sharedInstance().isWatchedWithSymbolCode(model->symbolCode), std::nullopt);
  auto weak = foundation::weakSelf(this);
  cell->setSelectBlock([weak, path](const std::shared_ptr<OVMarketsSymbolModel>& m, bool wanted) {
    if (auto self = weak.lock()) self->chanegWatchStatus(m, wanted, path);
  });
  return cell;
}

void OVMarketsWatchListSelectController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (size_t(path.row) < symbols.size()) OVMarketsUtil::pushQuotationDetailWithSymbol(symbols[size_t(path.row)]);
}
