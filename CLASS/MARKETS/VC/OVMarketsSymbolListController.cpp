#include "MARKETS/VC/OVMarketsSymbolListController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/OVMarketsSymbolListCell.h"
#include "MARKETS/VW/OVMarketsSymbolListSectionShareHeader.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleGridCell.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

using A = ui::LayoutAttribute;

std::shared_ptr<OVMarketsSymbolListController> OVMarketsSymbolListController::initWithCategoryCode(const std::string& code) {
  auto page = std::make_shared<OVMarketsSymbolListController>();
  page->categoryCode = code;
  page->isShare = code == "SHARE";
  return page;
}

OVMarketsSymbolListController::~OVMarketsSymbolListController() = default;

void OVMarketsSymbolListController::viewDidLoad() {
  OVMarketsQuoteListController::viewDidLoad();
  const double w = quoterow::shorterSide();
  auto weak = foundation::weakSelf(this);
  if (isShare) {
    auto share = ui::ReusableView::create<OVMarketsSymbolListSectionShareHeader>(OVMarketsSymbolListSectionShareHeader::viewID());
    share->setFrame({0, 0, w, OVMarketsSymbolListSectionShareHeader::viewHeight()});
    share->setIndustryBlock([weak](const std::string& code) {
      auto self = weak.lock();
      if (!self) return;
      self->industryCode = code;
      ov_startPullDown(*self->tableView());
    });
    share->setFilterBlock([weak](const std::string& field) {
      auto self = weak.lock();
      if (!self) return;
      self->orderByFiled = field;
      ov_startPullDown(*self->tableView());
    });
    headerView = share;
  } else {
    headerView = ui::ReusableView::create<OVMarketsSymbolListSectionHeader>(OVMarketsSymbolListSectionHeader::viewID());
    headerView->setFrame({0, 0, w, OVMarketsSymbolListSectionHeader::viewHeight()});
  }
  view()->insertSubview(headerView, 0);

  auto table = tableView();
  ov_registeAllWith(*table, {"OVMarketsSymbolListCell", "OVMarketsSymbolListStyleChangeCell",
                             "OVMarketsSymbolListStyleGridCell", "OVMarketsSymbolListStyleLineCell"});
  table->setTableFooterView(std::make_shared<ui::View>());
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) {
      self->pageNo = 1;
      self->getListData();
    }
  });
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) {
      ++self->pageNo;
      self->getListData();
    }
  });
  p_reload();
  ov_startPullDown(*table);

  p_followQuotes();
}

void OVMarketsSymbolListController::p_reload() {
  style_ = quotelist::currentStyle();
  auto table = tableView();
  if (!table) return;
  quotelist::applyLook(*table, style_);
  auto root = view();
  auto header = headerView;
  const uint64_t style = style_;
  const bool share = isShare;
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.left().right().bottom().equalTo(root);
    if (style == 2) m.top().equalTo(root).offset(share ? 62 : 0);
    else m.top().equalTo(ui::anchor(header, A::Bottom));
  });
  root->setNeedsLayout();
  table->reloadData();
}

void OVMarketsSymbolListController::sg_onPageControllerIsVisableChanged(bool visable) {
  isVisable = visable;
  if (isViewLoaded() && visable) syncLatestPrice();
}

void OVMarketsSymbolListController::getListData() {
  if (symbols.empty()) showSkeleton();
  auto weak = foundation::weakSelf(this);
  const std::optional<std::string> industry = industryCode.empty() ? std::nullopt : std::optional<std::string>(industryCode);
  OVMarketsNetwork::getSymbolListWithCategoryCode(
      categoryCode, std::nullopt, industry, orderByFiled, int64_t(pageNo), kPageSize, OVModelClass::of<OVMarketsSymbolModel>(),
      [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        auto table = self->tableView();
        ov_stopRefreshAndInfinite(*table);
        ov_enableInfinite(*table, r.haveNext);
        self->hiddenSkeleton();
        if (r.responseCode != 200) {
          ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
            if (auto me = weak.lock()) {
              ov_dismissPageLoadingView(me->view());
              me->getListData();
            }
          }));
          return;
        }
        const quotelist::Symbols old = self->symbols;
        quotelist::Symbols fresh = self->pageNo == 1 ? quotelist::Symbols{} : old;
        for (auto& m : r.models<OVMarketsSymbolModel>()) fresh.push_back(std::move(m));
        quotelist::carryOver(old, fresh);
        self->p_setSymbols(std::move(fresh));
        table->reloadData();
        self->syncLatestPrice();
      });
}

void OVMarketsSymbolListController::syncLatestPrice() {
  // An empty code list asks the server for nothing and would only earn an error message.
  if (symbols.empty()) return;
  auto self = std::static_pointer_cast<OVMarketsSymbolListController>(shared_from_this());
  OVMarketsNetwork::getSymbolsPriceWithSymbolsString(
      quotelist::codesOf(symbols), OVModelClass::of<OVMarketsSymbolModel>(), [self](const OVResponse& r) {
        auto table = self->tableView();
        if (r.responseCode == 200) {
          for (const auto& q : r.models<OVMarketsSymbolModel>()) {
            auto at = self->rows_.find(q->symbolCode);
            if (!at) continue;
            auto& m = self->symbols[*at];
            m->syncAsk(q->ask.text(), q->bid.text(), q->tradeOpen);
            m->tickSize = q->tickSize;
          }
          if (table) table->reloadData();
        } else {
          ov_showHUDMessage(r.responseMessage);
        }
        if (table) ov_dismissPageLoadingView(table);
      });
}

void OVMarketsSymbolListController::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  rows_.tick(quote, symbols, tableView().get(), style_, true);
}

void OVMarketsSymbolListController::onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>&) {
  if (auto table = tableView()) table->reloadData();
}

int64_t OVMarketsSymbolListController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return quotelist::rowCount(symbols.size(), style_);
}

std::optional<double> OVMarketsSymbolListController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return quotelist::rowHeight(style_);
}

ui::TableViewCellPtr OVMarketsSymbolListController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto cell = table.dequeueReusableCellWithIdentifier(quotelist::rowClass(style_), path);
  if (style_ == 2) {
    std::static_pointer_cast<OVMarketsSymbolListStyleGridCell>(cell)->setSymbolArray(quotelist::gridSymbols(symbols, path.row));
    return cell;
  }
  auto model = size_t(path.row) < symbols.size() ? symbols[size_t(path.row)] : nullptr;
  quotelist::setRowSymbol(cell.get(), model);
  if (auto* classic = dynamic_cast<OVMarketsSymbolListCell*>(cell.get())) {
    std::weak_ptr<OVMarketsSymbolModel> weakModel = model;
    classic->setOnSideTapBlock([weakModel](int64_t side) {
      OVMarketsUtil::pushQuotationDetailWithSymbol(weakModel.lock(), side);
    });
  }
  return cell;
}

void OVMarketsSymbolListController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (style_ == 2 || size_t(path.row) >= symbols.size()) return;
  OVMarketsUtil::pushQuotationDetailWithSymbol(symbols[size_t(path.row)]);
}
