#include "MARKETS/VC/OVMarketsWatchListController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/OVMarketsSymbolListPositionCells.h"
#include "MARKETS/VW/OVMarketsSymbolListSectionHeader.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleGridCell.h"
#include "MARKETS/VW/OVMarketsWatchListEditCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/TabBar.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>

using A = ui::LayoutAttribute;

namespace {

constexpr int64_t kFootLineTag = 999;

}  // namespace

ui::ViewPtr& OVMarketsWatchListController::snapshot() {
  static ui::ViewPtr view;
  return view;
}

std::optional<ui::IndexPath>& OVMarketsWatchListController::sourceIndexPath() {
  static std::optional<ui::IndexPath> path;
  return path;
}

OVMarketsWatchListController::~OVMarketsWatchListController() {
  if (refresh_) refresh_->invalidate();
}

// Building ---

void OVMarketsWatchListController::viewDidLoad() {
  OVMarketsQuoteListController::viewDidLoad();
  const double w = quoterow::shorterSide();
  headerView = ui::ReusableView::create<OVMarketsSymbolListSectionHeader>(OVMarketsSymbolListSectionHeader::viewID());
  headerView->setFrame({0, 0, w, OVMarketsSymbolListSectionHeader::viewHeight()});
  view()->insertSubview(headerView, 0);

  auto table = tableView();
  ov_registeAllWith(*table, {"OVMarketsSymbolListCell", "OVMarketsSymbolListSectionHeader", "OVMarketsWatchListEditCell",
                             "OVMarketsSymbolListPositionCell", "OVMarketsSymbolListStyleChangeCell",
                             "OVMarketsSymbolListStyleChangePositionCell", "OVMarketsSymbolListStyleLineCell",
                             "OVMarketsSymbolListStyleLinePositionCell", "OVMarketsSymbolListStyleGridCell"});
  table->setTableFooterView(footView());
  auto weak = foundation::weakSelf(this);
  ov_addPullDownRefresh(table, [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->editFlag_) ov_stopPullDown(*self->tableView());
    else self->getListData();
  });
  p_reload();

  p_followQuotes();
  auto& center = foundation::NotificationCenter::defaultCenter();
  keepObservation(center.addObserver(kWatchListChangedNotification, [weak](const foundation::Notification&) {
    // A rebuild while editing would drop the marks and moves made so far.
    if (auto me = weak.lock(); me && !me->editFlag_) me->getWatchListFromCache();
  }));
  auto press = std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    if (auto me = weak.lock()) me->handlelongGesture(g);
  });
  table->addGestureRecognizer(press);
  scheduleRefresh();
}

void OVMarketsWatchListController::viewWillAppear(bool animated) {
  OVMarketsQuoteListController::viewWillAppear(animated);
  getListData();
}

const ui::ViewPtr& OVMarketsWatchListController::footView() {
  if (footView_) return footView_;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  footView_ = std::make_shared<ui::View>(ui::Rect{0, 0, quoterow::shorterSide(), 70});
  auto line = std::make_shared<ui::View>();
  line->setTag(kFootLineTag);
  line->setBackgroundColor(theme.separatorColor);
  footView_->addSubview(line);
  auto foot = footView_;
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().right().top().equalTo(foot);
    m.height().equalTo(1.0 / ui::Screen::mainScreen().scale());
  });
  auto weak = foundation::weakSelf(this);
  auto add = ov_buttonInitWithTitle("+ " + OVLocalizedString("Market_AddSymbol"), theme.titleColor, ui::Font::systemFont(13),
                                    [weak](ui::Button&) {
                                      if (auto me = weak.lock()) me->p_onAddSymbolAction();
                                    });
  add->setBackgroundColor(ui::Color::hexOr("F0F0F0", theme.backgroundColor));
  setCorner(*add, 4);
  add->sizeToFit();
  const double width = add->frame().size.width + 24;
  footView_->addSubview(add);
  ui::makeConstraints(*add, [&](ui::ConstraintMaker& m) {
    m.center().equalTo(foot);
    m.height().equalTo(30);
    m.width().equalTo(width);
  });
  return footView_;
}

void OVMarketsWatchListController::p_onAddSymbolAction() {
  OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/quotation/add"), nullptr);
}

void OVMarketsWatchListController::p_reload() {
  style_ = quotelist::currentStyle();
  auto table = tableView();
  if (!table) return;
  quotelist::applyLook(*table, style_);
  for (const auto& v : footView()->subviews())
    if (v->tag() == kFootLineTag) v->setHidden(style_ == 2);
  p_layoutTable();
  table->reloadData();
}

void OVMarketsWatchListController::p_layoutTable() {
  auto root = view();
  auto header = headerView;
  const bool grid = style_ == 2 && !editFlag_;
  ui::remakeConstraints(*tableView(), [&](ui::ConstraintMaker& m) {
    m.left().right().bottom().equalTo(root);
    if (grid) m.top().equalTo(root);
    else m.top().equalTo(ui::anchor(header, A::Bottom));
  });
  root->setNeedsLayout();
}

// Loading ---

void OVMarketsWatchListController::scheduleRefresh() {
  if (refresh_) refresh_->invalidate();
  auto weak = foundation::weakSelf(this);
  refresh_ = foundation::Timer::scheduledTimerWithTimeInterval(kRefreshInterval, false, [weak](foundation::Timer&) {
    if (auto me = weak.lock()) me->getListData();
  });
}

void OVMarketsWatchListController::getListData() {
  // Edit mode holds the list still: a reload would drop the marks and moves made so far.
  if (editFlag_) return;
  scheduleRefresh();
  if (symbols.empty()) showSkeleton();
  auto weak = foundation::weakSelf(this);
  OVMarketsManager::sharedInstance().syncWatchListFromServer([weak](bool ok) {
    auto self = weak.lock();
    if (!self) return;
    ov_stopRefreshAndInfinite(*self->tableView());
    if (ok) {
      if (!self->editFlag_) self->getWatchListFromCache();
      return;
    }
    self->hiddenSkeleton();
    ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig([weak] {
      if (auto me = weak.lock()) {
        ov_dismissPageLoadingView(me->view());
        me->getListData();
      }
    }));
  });
}

void OVMarketsWatchListController::getWatchListFromCache() {
  const quotelist::Symbols old = symbols;
  const auto& list = OVMarketsManager::sharedInstance().watchList();
  quotelist::Symbols fresh = list ? *list : quotelist::Symbols{};
  quotelist::carryOver(old, fresh);
  p_setSymbols(std::move(fresh));
  hiddenSkeleton();
  ov_dismissPageLoadingView(view());
  tableView()->reloadData();
  syncLatestPrice();
}

void OVMarketsWatchListController::syncLatestPrice() {
  auto table = tableView();
  if (!table) return;
  // An empty code list asks the server for nothing and would only earn an error message.
  if (symbols.empty()) {
    ov_dismissPageLoadingView(table);
    ov_stopRefreshAndInfinite(*table);
    return;
  }
  auto self = std::static_pointer_cast<OVMarketsWatchListController>(shared_from_this());
  OVMarketsNetwork::getSymbolsPriceWithSymbolsString(
      quotelist::codesOf(symbols), OVModelClass::of<OVMarketsSymbolModel>(), [self](const OVResponse& r) {
        auto table = self->tableView();
        if (r.responseCode == 200) {
          for (const auto& q : r.models<OVMarketsSymbolModel>())
            if (auto at = self->rows_.find(q->symbolCode)) self->symbols[*at]->syncAsk(q->ask.text(), q->bid.text(), q->tradeOpen);
          table->reloadData();
        } else {
          ov_showHUDMessage(r.responseMessage);
        }
        ov_dismissPageLoadingView(table);
        ov_stopRefreshAndInfinite(*table);
      });
}

void OVMarketsWatchListController::sg_onPageControllerIsVisableChanged(bool visable) {
  if (isViewLoaded() && visable) syncLatestPrice();
}

void OVMarketsWatchListController::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  rows_.tick(quote, symbols, tableView().get(), style_, !editFlag_);
}

void OVMarketsWatchListController::onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>&) {
  if (!editFlag_)
    if (auto table = tableView()) table->reloadData();
}

void OVMarketsWatchListController::updateSymbol(const std::shared_ptr<OVMarketsSymbolModel>& model) {
  if (!model) return;
  auto at = rows_.find(model->symbolCode);
  if (!at) return;
  symbols[*at]->u_unFold = model->u_unFold;
  if (auto table = tableView(); table && style_ != 2 && !editFlag_)
    table->reloadRowsAtIndexPaths({{0, int64_t(*at)}}, ui::TableViewRowAnimation::None);
}

// Edit mode ---

void OVMarketsWatchListController::setEditFlag(bool flag) {
  editFlag_ = flag;
  if (!isViewLoaded()) return;
  headerView->setHidden(flag);
  headerView->setFrame({0, 0, quoterow::shorterSide(), flag ? 0 : OVMarketsSymbolListSectionHeader::viewHeight()});
  auto table = tableView();
  table->setTableFooterView(flag ? std::make_shared<ui::View>() : footView());
  if (auto* tabs = tabBarController()) tabs->tabBar()->setHidden(flag);
  p_layoutTable();
  view()->layoutIfNeeded();
  table->reloadData();
  if (flag) return;
  quotelist::Symbols kept;
  for (const auto& s : symbols)
    if (!s->u_unWatchFlag) kept.push_back(s);
  auto weak = foundation::weakSelf(this);
  OVMarketsManager::sharedInstance().updateWatchListWithSymbols(kept, [weak](bool ok) {
    auto self = weak.lock();
    if (!self) return;
    // The edits stay on screen when the store failed, with the server's word on why.
    if (!ok) {
      ov_showHUDMessage(OVLocalizedString("Market_WatchList_Save_Failed"));
      return;
    }
    self->getListData();
  });
  // The kept entries show at once; the reload after the answer brings the server's list.
  for (const auto& s : symbols) s->u_unWatchFlag = false;
  p_setSymbols(std::move(kept));
  table->reloadData();
}

size_t OVMarketsWatchListController::positionCount(const std::string& code) const {
  if (!OVMaketsSettingManager::shared().showPosition) return 0;
  const auto& positions = OVTradeAccountManager::shardManager().positionArray();
  return size_t(std::count_if(positions.begin(), positions.end(), [&](const auto& p) { return p && p->symbol == code; }));
}

// Dragging ---

void OVMarketsWatchListController::handlelongGesture(ui::GestureRecognizer& gesture) {
  if (!OVCustomerManager::sharedManager().isLogin() || !editFlag_) return;
  auto table = tableView();
  const ui::Point p = gesture.locationInView(table.get());
  const auto under = table->indexPathForRowAtPoint(p);
  auto& snap = snapshot();
  auto& source = sourceIndexPath();
  switch (gesture.state()) {
    case ui::GestureRecognizerState::Began: {
      if (!under) return;
      source = under;
      auto cell = table->cellForRowAtIndexPath(*under);
      if (!cell) return;
      auto image = std::make_shared<ui::ImageView>(ui::renderView(*cell));
      image->setFrame(cell->frame());
      image->setAlpha(0);
      ui::View::Shadow shadow;
      shadow.offset = {-5, 0};
      shadow.radius = 5;
      shadow.opacity = 0.4;
      image->setShadow(shadow);
      snap = image;
      table->addSubview(image);
      const ui::Point centre{cell->frame().origin.x + cell->frame().size.width / 2, p.y};
      std::weak_ptr<ui::TableViewCell> weakCell = cell;
      ui::animate(0.25, [image, cell, centre] {
        image->setCenter(centre);
        image->setTransform(ui::AffineTransform::scale(1.05, 1.05));
        image->setAlpha(0.98);
        cell->setAlpha(0);
      }, [weakCell](bool) {
        if (auto c = weakCell.lock()) c->setHidden(true);
      });
      return;
    }
    case ui::GestureRecognizerState::Changed: {
      if (snap) {
        const ui::Rect f = snap->frame();
        snap->setCenter({f.origin.x + f.size.width / 2, p.y});
      }
      if (!source || !under || under->row == source->row) return;
      const size_t from = size_t(source->row), to = size_t(under->row);
      if (from >= symbols.size() || to >= symbols.size()) return;
      // A move, as the table shows it, so the stored order is the order seen.
      auto entry = symbols[from];
      symbols.erase(symbols.begin() + std::ptrdiff_t(from));
      symbols.insert(symbols.begin() + std::ptrdiff_t(to), entry);
      rows_.rebuild(symbols);
      table->moveRowAtIndexPath(*source, *under);
      source = under;
      return;
    }
    default: {
      auto cell = source ? table->cellForRowAtIndexPath(*source) : nullptr;
      source.reset();
      auto image = snap;
      auto weak = foundation::weakSelf(this);
      auto finish = [weak, cell, image](bool) {
        if (cell) cell->setHidden(false);
        if (image) image->removeFromSuperview();
        snapshot().reset();
        if (auto me = weak.lock()) me->p_updateWatchListToServer();
      };
      if (!image) return finish(true);
      ui::animate(0.25, [image, cell] {
        if (cell) image->setCenter({cell->frame().origin.x + cell->frame().size.width / 2,
                                    cell->frame().origin.y + cell->frame().size.height / 2});
        image->setTransform(ui::AffineTransform::identity());
        image->setAlpha(0);
        if (cell) cell->setAlpha(1);
      }, finish);
      return;
    }
  }
}

void OVMarketsWatchListController::p_updateWatchListToServer() {
  OVMarketsManager::sharedInstance().updateWatchListWithSymbols(symbols, nullptr);
}

// Table ---

int64_t OVMarketsWatchListController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return editFlag_ ? int64_t(symbols.size()) : quotelist::rowCount(symbols.size(), style_);
}

std::optional<double> OVMarketsWatchListController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (editFlag_) return OVMarketsSymbolListCell::rowHeight();
  if (style_ == 2) return OVMarketsSymbolListStyleGridCell::rowHeight();
  auto model = size_t(path.row) < symbols.size() ? symbols[size_t(path.row)] : nullptr;
  const size_t n = model ? positionCount(model->symbolCode) : 0;
  if (n == 0) return quotelist::rowHeight(style_);
  const bool open = model->u_unFold;
  switch (style_) {
    case 1: return OVMarketsSymbolListStyleChangePositionCell::rowHeightWithPositionCount(int64_t(n), open);
    case 3: return OVMarketsSymbolListStyleLinePositionCell::rowHeightWithPositionCount(int64_t(n), open);
    default: return OVMarketsSymbolListPositionCell::rowHeightWithPositionCount(int64_t(n), open);
  }
}

ui::TableViewCellPtr OVMarketsWatchListController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto model = size_t(path.row) < symbols.size() ? symbols[size_t(path.row)] : nullptr;
  if (editFlag_) {
    auto cell = table.dequeueReusableCellWithIdentifier(OVMarketsWatchListEditCell::cellID(), path);
    std::static_pointer_cast<OVMarketsWatchListEditCell>(cell)->setModel(model);
    return cell;
  }
  if (style_ == 2) {
    auto cell = table.dequeueReusableCellWithIdentifier(OVMarketsSymbolListStyleGridCell::cellID(), path);
    std::static_pointer_cast<OVMarketsSymbolListStyleGridCell>(cell)->setSymbolArray(quotelist::gridSymbols(symbols, path.row));
    return cell;
  }
  const bool withPositions = model && positionCount(model->symbolCode) > 0;
  std::string id = quotelist::rowClass(style_);
  if (withPositions) {
    id = style_ == 1   ? OVMarketsSymbolListStyleChangePositionCell::cellID()
         : style_ == 3 ? OVMarketsSymbolListStyleLinePositionCell::cellID()
                       : OVMarketsSymbolListPositionCell::cellID();
  }
  auto cell = table.dequeueReusableCellWithIdentifier(id, path);
  quotelist::setRowSymbol(cell.get(), model);
  if (auto* classic = dynamic_cast<OVMarketsSymbolListCell*>(cell.get())) {
    std::weak_ptr<OVMarketsSymbolModel> weakModel = model;
    classic->setOnSideTapBlock([weakModel](int64_t side) { OVMarketsUtil::pushQuotationDetailWithSymbol(weakModel.lock(), side); });
  }
  return cell;
}

void OVMarketsWatchListController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (editFlag_ || style_ == 2 || size_t(path.row) >= symbols.size()) return;
  OVMarketsUtil::pushQuotationDetailWithSymbol(symbols[size_t(path.row)]);
}
