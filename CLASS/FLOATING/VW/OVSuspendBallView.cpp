#include "FLOATING/VW/OVSuspendBallView.h"

#include "CATEGORY/UIView+LSCore.h"
#include "FLOATING/MANAGER/OVSuspendBallManager.h"
#include "FLOATING/ML/OVSuspendBallModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVBaseMarketsDetailController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/Label.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <algorithm>

std::shared_ptr<OVSuspendBallView> OVSuspendBallView::initWithModel(const std::shared_ptr<OVSuspendBallModel>& model,
                                                                    std::weak_ptr<OVSuspendBallManager> manager) {
  auto bubble = std::make_shared<OVSuspendBallView>(model, std::move(manager));
  bubble->p_setupViews();
  OVMarketsSocket::sharedInstance().addDelegate(bubble);
  bubble->p_setupGesture();
  return bubble;
}

OVSuspendBallView::OVSuspendBallView(const std::shared_ptr<OVSuspendBallModel>& model,
                                     std::weak_ptr<OVSuspendBallManager> manager)
    : viewModel(model), manager_(std::move(manager)) {
  ui::View::setFrame(model->frame);
  originFrame = model->frame;
  symbolCode_ = model->symbolCode;
  symbolModel = std::make_shared<OVMarketsSymbolModel>();
  symbolModel->symbolCode = model->symbolCode;
  symbolModel->bid = model->price;
  symbolModel->yc = model->yc;
}

int64_t OVSuspendBallView::riseTypeOf(const std::string& price, const std::string& yc) {
  const int c = OVMarketsUtil::compare(price, yc);
  return c == 1 ? 1 : c == -1 ? 2 : 0;
}

void OVSuspendBallView::p_setupViews() {
  setBackgroundColor(ui::Color::hexOr("DDDEEF", ui::Color::whiteColor()));
  const ui::Size size = bounds().size;
  contentL = std::make_shared<ui::Label>();
  contentL->setFrame({5, 5, size.width - 10, size.height - 10});
  contentL->setCornerRadius((size.width - 10) / 2);
  contentL->setClipsToBounds(true);
  contentL->setTextColor(ui::Color::whiteColor());
  contentL->setFont(ui::Font::systemFont(9));
  contentL->setTextAlignment(ui::TextAlignment::Center);
  contentL->setNumberOfLines(2);
  // Grey until the first redraw with data.
  contentL->setBackgroundColor(OVApplicationThemeManager::fillUnderWhiteText(OVMarketsUtil::colorWithRise(0)));
  contentL->setText(viewModel->symbolCode + "\n" + viewModel->price);
  addSubview(contentL);
  p_roundCorners(false);
}

void OVSuspendBallView::p_setupGesture() {
  std::weak_ptr<OVSuspendBallView> weak = std::static_pointer_cast<OVSuspendBallView>(shared_from_this());
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto s = weak.lock()) s->p_onTapAction(r);
  }));
  addGestureRecognizer(std::make_shared<ui::PanGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto s = weak.lock()) s->p_handlePan(static_cast<ui::PanGestureRecognizer&>(r));
  }));
}

void OVSuspendBallView::p_roundCorners(bool dragging) {
  const uint8_t corners = dragging              ? uint8_t(ui::CornerAll)
                          : frame().origin.x == 0 ? uint8_t(ui::CornerTopRight | ui::CornerBottomRight)
                                                 : uint8_t(ui::CornerTopLeft | ui::CornerBottomLeft);
  mx_addRoundedCorners(*this, corners, {kWidth / 2, kWidth / 2});
}

void OVSuspendBallView::setFrame(const ui::Rect& f) {
  ui::View::setFrame(f);
  if (viewModel) viewModel->frame = f;
}

void OVSuspendBallView::update(const std::shared_ptr<OVSuspendBallModel>& model) {
  if (!model) return;
  viewModel = model;
  p_handleData();
}

void OVSuspendBallView::p_handleData() {
  contentL->setText(viewModel->symbolCode + "\n" + viewModel->price);
  contentL->setBackgroundColor(OVApplicationThemeManager::fillUnderWhiteText(OVMarketsUtil::colorWithRise(riseTypeOf(viewModel->price, viewModel->yc))));
}

void OVSuspendBallView::socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) {
  if (quote.s != symbolCode_) return;
  symbolModel->syncAsk(quote.a, quote.b);
  viewModel->price = quote.b;
  p_handleData();
}

// Tap -------------------------------------------------------------------------------------------

void OVSuspendBallView::p_onTapAction(ui::GestureRecognizer&) {
  auto manager = manager_.lock();
  if (!manager) return;
  manager->currentSuspendBallView = std::static_pointer_cast<OVSuspendBallView>(shared_from_this());
  p_openTarget();
}

void OVSuspendBallView::p_openTarget() {
  auto manager = manager_.lock();
  auto top = OVRouter::currentViewController();
  ui::NavigationController* nav = top ? top->navigationController() : nullptr;
  if (!manager || !nav) return;
  auto& target = viewModel->targetViewController;
  if (target) {
    // A page switched to another symbol meanwhile comes back on the bubble's symbol.
    if (auto pager = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(target)) {
      const auto shown = pager->symbolModel();
      if (shown && shown->symbolCode != viewModel->symbolCode) {
        OVMarketsSymbolModel model;
        model.symbolCode = viewModel->symbolCode;
        pager->reset(model);
      }
    } else if (auto page = std::dynamic_pointer_cast<OVBaseMarketsDetailController>(target)) {
      if (page->symbolModel() && page->symbolModel()->symbolCode != viewModel->symbolCode)
        page->resetSymbolCode(viewModel->symbolCode);
    }
  } else {
    target = OVMarketsDetailPagerController::instanceWithParms(boost::json::object{
        {"symbolCode", symbolModel ? symbolModel->symbolCode : std::string()},
        {"desc", symbolModel ? symbolModel->desc : std::string()}});
  }
  if (target.get() == nav->topViewController().get()) return;
  // A kept screen may still stand in another stack (another tab's): take it out first, so it
  // never has two parents.
  if (ui::NavigationController* holder = target->navigationController()) {
    auto rest = holder->viewControllers();
    std::erase(rest, target);
    holder->setViewControllers(std::move(rest), false);
  }
  target->setHidesBottomBarWhenPushed(true);
  nav->setDelegate(manager->weakSelf());
  nav->pushViewController(target, true);
  nav->setDelegate({});
}

// Drag ------------------------------------------------------------------------------------------

void OVSuspendBallView::p_handlePan(ui::PanGestureRecognizer& recognizer) {
  auto manager = manager_.lock();
  if (!manager) return;
  auto parent = superview();
  const ui::Point d = recognizer.translationInView(parent.get());
  recognizer.setTranslation({0, 0}, parent.get());
  using State = ui::GestureRecognizerState;
  switch (recognizer.state()) {
    case State::Began:
      manager->popSuspendBallDeleteView();
      p_roundCorners(true);
      break;
    case State::Changed: {
      ui::Rect f = frame();
      const ui::Size room = parent ? parent->bounds().size : ui::Size{f.maxX(), f.maxY()};
      f.origin.x = std::clamp(f.origin.x + d.x, 0.0, std::max(0.0, room.width - f.size.width));
      f.origin.y = std::clamp(f.origin.y + d.y, 0.0, std::max(0.0, room.height - f.size.height));
      setFrame(f);
      manager->handlePaningSuspendBallViewFrame(f);
      break;
    }
    case State::Ended:
    case State::Cancelled:
    case State::Failed: {
      if (!isUserInteractionEnabled()) break;
      if (manager->handlePaningSuspendBallViewFrame(frame())) {
        manager->deleteSuspendBall(symbolCode_);
        manager->dismissSuspendBallDeleteView();
        break;
      }
      const ui::Rect settled = manager->calculateFinalFrame(*this);
      std::weak_ptr<OVSuspendBallView> weak = std::static_pointer_cast<OVSuspendBallView>(shared_from_this());
      std::weak_ptr<OVSuspendBallManager> weakManager = manager;
      ui::animate(0.25, [&] {
        setFrame(settled);
        originFrame = settled;
        manager->persistence();
      }, [weak, weakManager](bool) {
        if (auto s = weak.lock()) s->p_roundCorners(false);
        if (auto m = weakManager.lock()) m->dismissSuspendBallDeleteView();
      });
      break;
    }
    default:
      break;
  }
}
