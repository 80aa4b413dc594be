#include "FLOATING/MANAGER/OVSuspendBallManager.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "FLOATING/TRANSITION/OVSuspendBallTransition.h"
#include "FLOATING/ML/OVSuspendBallModel.h"
#include "FLOATING/VW/OVSuspendBallDeleteView.h"
#include "FLOATING/VW/OVSuspendBallView.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

namespace {

constexpr const char* kSuspendBallCacheKey = "kSuspendBallCacheKey";
constexpr const char* kUserInfoChangeNotification = "kUserInfoChangeNotification";
constexpr double kGapNeeded = 150;  // two bubbles and the margin between neighbouring bottoms

double longerSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::max(s.width, s.height);
}
double shorterSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

}  // namespace

// Creation ---------------------------------------------------------------------------------------

OVSuspendBallManager& OVSuspendBallManager::sharedManager() {
  // Never destroyed: it lives as long as the process, and at exit its bubbles must not reach
  // for a window and a quote feed that are already gone.
  static std::shared_ptr<OVSuspendBallManager>* shared = [] {
    ui::Window* key = ui::Application::sharedApplication().keyWindow();
    return new std::shared_ptr<OVSuspendBallManager>(
        create(key ? std::static_pointer_cast<ui::Window>(key->shared_from_this()) : nullptr));
  }();
  return **shared;
}

std::shared_ptr<OVSuspendBallManager> OVSuspendBallManager::create(const std::shared_ptr<ui::Window>& window) {
  auto manager = std::make_shared<OVSuspendBallManager>(window);
  manager->start();
  return manager;
}

OVSuspendBallManager::OVSuspendBallManager(const std::shared_ptr<ui::Window>& window) : window_(window) {}

OVSuspendBallManager::~OVSuspendBallManager() {
  for (auto& bubble : floatingWindowViews) bubble->removeFromSuperview();
  if (deleteView_) deleteView_->removeFromSuperview();
}

void OVSuspendBallManager::start() {
  p_setupDefaultSuspendBallFrames();
  p_setupSuspendBallDeleteView();
  std::weak_ptr<OVSuspendBallManager> weak = shared_from_this();
  observers_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
      kUserInfoChangeNotification, [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->p_hanleLoginStatusChanged();
      }));
}

void OVSuspendBallManager::p_setupDefaultSuspendBallFrames() {
  const double top = QDLDeviceInfo::safeAreaTopAdapter(64) + margin;
  defaultRightSuspendBallFrame = {shorterSide() - width, top, width, width};
  defaultLeftSuspendBallFrame = {0, top, width, width};
}

void OVSuspendBallManager::p_setupSuspendBallDeleteView() {
  deleteView_ = OVSuspendBallDeleteView::init();
  if (auto w = window()) w->addSubview(deleteView_);
  p_layoutDeleteView(OVSuspendBallDeleteView::kHeight, false);
}

// Delete zone --------------------------------------------------------------------------------------

void OVSuspendBallManager::p_layoutDeleteView(double bottomOffset, bool animated) {
  auto w = window();
  if (!w || !deleteView_) return;
  const ui::Size size = w->bounds().size;
  const ui::Rect f{(size.width - OVSuspendBallDeleteView::kWidth) / 2,
                   size.height - OVSuspendBallDeleteView::kHeight + bottomOffset, OVSuspendBallDeleteView::kWidth,
                   OVSuspendBallDeleteView::kHeight};
  if (!animated) {
    deleteView_->setFrame(f);
    return;
  }
  auto zone = deleteView_;
  ui::animate(0.25, [&] { zone->setFrame(f); });
}

void OVSuspendBallManager::popSuspendBallDeleteView() { p_layoutDeleteView(0, true); }

void OVSuspendBallManager::dismissSuspendBallDeleteView() { p_layoutDeleteView(OVSuspendBallDeleteView::kHeight, true); }

bool OVSuspendBallManager::handlePaningSuspendBallViewFrame(const ui::Rect& frame) {
  if (!deleteView_) return false;
  const bool over = frame.intersects(deleteView_->frame());
  deleteView_->setHighlighted(over);
  return over;
}

// Placement ----------------------------------------------------------------------------------------

bool OVSuspendBallManager::p_fitsOnScreen(const ui::Rect& f) const {
  const ui::EdgeInsets safe = ui::Screen::mainScreen().safeAreaInsets();
  return f.minX() >= 0 && f.maxX() <= shorterSide() && f.minY() >= safe.top && f.maxY() <= longerSide() - safe.bottom;
}

std::optional<ui::Rect> OVSuspendBallManager::p_newFrame() const {
  std::vector<ui::Rect> left, right;
  for (const auto& m : floatingWindowModels) (m->frame.origin.x == 0 ? left : right).push_back(m->frame);
  const auto byTop = [](const ui::Rect& a, const ui::Rect& b) { return a.origin.y < b.origin.y; };
  std::sort(left.begin(), left.end(), byTop);
  std::sort(right.begin(), right.end(), byTop);
  const double L = longerSide();
  const auto bottom = [this](const ui::Rect& r) { return r.origin.y + width; };
  const auto at = [this](double x, double y) { return ui::Rect{x, y, width, width}; };
  // Each rule gives a place; one that would leave part of the bubble off screen passes to the next.
  std::vector<ui::Rect> candidates;
  const auto gaps = [&](const std::vector<ui::Rect>& column) {
    for (size_t i = 0; i + 1 < column.size(); ++i)
      if (bottom(column[i + 1]) - bottom(column[i]) > kGapNeeded)
        candidates.push_back(at(column[i].origin.x, bottom(column[i]) + margin));
  };
  if (right.empty()) {
    candidates.push_back(defaultRightSuspendBallFrame);
  } else {
    gaps(right);
    const auto& lowest = right.back();
    if (L - bottom(lowest) - margin > margin) candidates.push_back(at(lowest.origin.x, bottom(lowest) + margin));
  }
  if (left.empty()) {
    candidates.push_back(defaultLeftSuspendBallFrame);
  } else {
    gaps(left);
    const auto& lowest = left.back();
    if (L - bottom(lowest) > margin) candidates.push_back(at(lowest.origin.x, bottom(lowest) + margin));
  }
  if (!right.empty() || !left.empty()) {
    const ui::Rect* top = nullptr;
    if (!right.empty() && (left.empty() || left.front().origin.y >= right.front().origin.y)) top = &right.front();
    else if (!left.empty()) top = &left.front();
    if (top) candidates.push_back(at(top->origin.x, top->origin.y - margin - width));
  }
  for (const auto& c : candidates)
    if (p_fitsOnScreen(c)) return c;
  return std::nullopt;
}

ui::Rect OVSuspendBallManager::calculateFinalFrame(const OVSuspendBallView& bubble) const {
  const ui::Rect f = bubble.frame();
  const double S = shorterSide();
  ui::Rect candidate = f;
  candidate.origin.x = f.origin.x < S / 2 - f.size.width / 2 ? 0 : S - f.size.width;
  return judgeHasConflict(bubble, candidate) ? bubble.originFrame : candidate;
}

bool OVSuspendBallManager::judgeHasConflict(const OVSuspendBallView& bubble, const ui::Rect& frame) const {
  return std::any_of(floatingWindowViews.begin(), floatingWindowViews.end(), [&](const std::shared_ptr<OVSuspendBallView>& other) {
    return other.get() != &bubble && frame.intersects(other->frame());
  });
}

// Windows ------------------------------------------------------------------------------------------

void OVSuspendBallManager::addSuspendBall(const OVMarketsSymbolModel& symbol, const ui::ViewControllerPtr& targetVC) {
  auto w = window();
  if (floatingWindowModels.size() >= kMaxFloatingWindows) {
    if (w) ov_showHUDMessage(w, OVLocalizedString("Float_Window_Max_Tip"));
    else ov_showHUDMessage(OVLocalizedString("Float_Window_Max_Tip"));
    return;
  }
  if (judgeHasSymbolWithCode(symbol.symbolCode)) return;
  const auto frame = p_newFrame();
  if (!frame) {
    if (w) ov_showHUDMessage(w, OVLocalizedString("Float_Window_Max_Tip"));
    else ov_showHUDMessage(OVLocalizedString("Float_Window_Max_Tip"));
    return;
  }
  auto model = std::make_shared<OVSuspendBallModel>();
  model->symbolCode = symbol.symbolCode;
  model->price = symbol.bid.text();
  model->yc = symbol.yc.empty() ? p_previousCloseOf(targetVC) : symbol.yc;
  model->frame = *frame;
  model->targetViewController = targetVC;
  floatingWindowModels.push_back(model);
  floatingWindowViews.push_back(p_addBubble(model));
  persistence();
  // Without a previous close the first quote would tint the bubble as a rise.
  if (model->yc.empty()) p_getLatestPriceData();
}

std::string OVSuspendBallManager::p_previousCloseOf(const ui::ViewControllerPtr& screen) {
  // A symbol page's quote model carries no previous close; its day figures do.
  std::shared_ptr<OVBaseMarketsDetailController> page = std::dynamic_pointer_cast<OVBaseMarketsDetailController>(screen);
  if (auto pager = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(screen)) page = pager->chart;
  const auto detail = page ? page->symbolDetailModel() : nullptr;
  return detail ? detail->c : std::string();
}

std::shared_ptr<OVSuspendBallView> OVSuspendBallManager::p_addBubble(const std::shared_ptr<OVSuspendBallModel>& model) {
  auto bubble = OVSuspendBallView::initWithModel(model, weak_from_this());
  if (auto w = window()) w->addSubview(bubble);
  return bubble;
}

void OVSuspendBallManager::deleteSuspendBall(const std::string& symbolCode) {
  auto view = std::find_if(floatingWindowViews.begin(), floatingWindowViews.end(), [&](auto& v) { return v->symbolCode() == symbolCode; });
  if (view != floatingWindowViews.end()) {
    (*view)->removeFromSuperview();
    floatingWindowViews.erase(view);
  }
  auto model = std::find_if(floatingWindowModels.begin(), floatingWindowModels.end(), [&](auto& m) { return m->symbolCode == symbolCode; });
  if (model != floatingWindowModels.end()) floatingWindowModels.erase(model);
  persistence();
}

bool OVSuspendBallManager::judgeHasSymbolWithCode(const std::string& symbolCode) const {
  return std::any_of(floatingWindowModels.begin(), floatingWindowModels.end(), [&](auto& m) { return m->symbolCode == symbolCode; });
}

std::shared_ptr<OVSuspendBallView> OVSuspendBallManager::floatingWindowViewWithSymbolCode(
    const std::string& symbolCode) const {
  for (const auto& v : floatingWindowViews)
    if (v->symbolCode() == symbolCode) return v;
  return nullptr;
}

void OVSuspendBallManager::popAnimation(ui::NavigationController& navigationController) {
  navigationController.setDelegate(weakSelf());
  navigationController.popViewController(true);
}

void OVSuspendBallManager::showAllHiddenSuspendBallViews() {
  auto w = window();
  if (!w) return;
  const auto top = OVRouter::currentViewController();
  for (const auto& sub : w->subviews()) {
    auto bubble = std::dynamic_pointer_cast<OVSuspendBallView>(sub);
    if (!bubble || bubble->alpha() != 0) continue;
    if (bubble->viewModel && bubble->viewModel->targetViewController && bubble->viewModel->targetViewController == top)
      continue;
    bubble->setAlpha(1);
  }
}

// Users and the stored list ------------------------------------------------------------------------

std::string OVSuspendBallManager::cacheKey() { return appendUserID(kSuspendBallCacheKey); }

void OVSuspendBallManager::persistence() {
  const std::string bytes = OVSuspendBallModel::archivedList(floatingWindowModels);
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setData(foundation::Bytes(bytes.begin(), bytes.end()), cacheKey());
  defaults.synchronize();
}

void OVSuspendBallManager::getLocalData() {
  floatingWindowModels.clear();
  const auto bytes = foundation::UserDefaults::standardUserDefaults().dataForKey(cacheKey());
  if (!bytes) return;
  auto list = OVSuspendBallModel::unarchivedList(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!list) return;
  // A damaged list could hold a code twice or more than five records: keep the first of each.
  for (auto& m : *list)
    if (floatingWindowModels.size() < kMaxFloatingWindows && !judgeHasSymbolWithCode(m->symbolCode)) floatingWindowModels.push_back(std::move(m));
}

void OVSuspendBallManager::p_hanleLoginStatusChanged() {
  floatingWindowModels.clear();
  for (auto& bubble : floatingWindowViews) bubble->removeFromSuperview();
  floatingWindowViews.clear();
  if (OVCustomerManager::sharedManager().isLogin()) p_setupSuspendBallModels();
}

void OVSuspendBallManager::p_setupSuspendBallModels() {
  getLocalData();
  if (!floatingWindowModels.empty()) p_setupSuspendBallViews();
  else floatingWindowViews.clear();
  p_getLatestPriceData();
}

void OVSuspendBallManager::p_setupSuspendBallViews() {
  std::vector<std::shared_ptr<OVSuspendBallView>> bubbles;
  for (const auto& m : floatingWindowModels) bubbles.push_back(p_addBubble(m));
  floatingWindowViews = std::move(bubbles);
}

void OVSuspendBallManager::p_getLatestPriceData() {
  if (floatingWindowModels.empty()) return;
  std::vector<std::string> codes;
  for (const auto& m : floatingWindowModels) codes.push_back(m->symbolCode);
  std::weak_ptr<OVSuspendBallManager> weak = shared_from_this();
  OVMarketsNetwork::getSymbolsPriceWithSymbolsString(
      codes, OVModelClass::of<OVMarketsSymbolModel>(), [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self || r.responseCode != 200) return;
        for (const auto& quote : r.models<OVMarketsSymbolModel>()) {
          if (!quote) continue;
          for (size_t i = 0; i < self->floatingWindowModels.size(); ++i) {
            const auto& m = self->floatingWindowModels[i];
            if (m->symbolCode != quote->symbolCode) continue;
            m->price = quote->bid.text();
            m->yc = quote->yc;
            self->persistence();
            if (i < self->floatingWindowViews.size()) self->floatingWindowViews[i]->update(m);
          }
        }
      });
}

// Navigation delegate ------------------------------------------------------------------------------

std::shared_ptr<ui::ViewControllerAnimatedTransitioning> OVSuspendBallManager::animationControllerForOperation(
    ui::NavigationController& nav, ui::TransitionKind operation, ui::ViewController&, ui::ViewController& to) {
  auto bubble = currentSuspendBallView.lock();
  auto shrink = OVSuspendBallTransition::shrinkTransitionWithSuspendBallView(bubble, window());
  auto spread = OVSuspendBallTransition::spreadTransitionWithSuspendBallView(bubble, window());
  auto* base = dynamic_cast<OVApplicationBaseViewController*>(&to);
  nav.setNavigationBarHidden(base && base->zud_navigationBarHidden(), true);
  if (operation == ui::TransitionKind::Pop) return shrink;
  return spread;
}
