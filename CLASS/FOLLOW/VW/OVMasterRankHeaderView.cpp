#include "FOLLOW/VW/OVMasterRankHeaderView.h"

#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VW/OVMasterRankPeriodLine.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Layer.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

namespace {

constexpr double kPanelHeight = 116;
constexpr double kStepRise = 20;
constexpr double kWedgeWidth = 5;
constexpr double kInfoGap = 6;

// A shading wedge: 5 wide at the panel's top, a point at its bottom against the step.
std::shared_ptr<ui::View> wedge(const ui::Rect& frame, bool left, const ui::Color& colour) {
  auto view = std::make_shared<ui::View>(frame);
  auto shape = std::make_shared<ui::ShapeLayer>();
  ui::Path path;
  path.moveTo({0, 0}).lineTo({kWedgeWidth, 0}).lineTo({left ? kWedgeWidth : 0, kPanelHeight}).close();
  shape->setPath(std::move(path));
  shape->setFillColor(colour);
  shape->setFrame({{0, 0}, frame.size});
  view->addSublayer(shape);
  return view;
}

void centre(ui::View& view, ui::Point at) {
  const ui::Size size = view.frame().size;
  view.setFrame({{at.x - size.width / 2, at.y - size.height / 2}, size});
}

void under(ui::View& info, const ui::View& avatar) {
  const ui::Rect a = avatar.frame();
  const ui::Size size = info.frame().size;
  info.setFrame({{a.midX() - size.width / 2, a.maxY() + kInfoGap}, size});
}

}  // namespace

std::shared_ptr<OVMasterRankHeaderView> OVMasterRankHeaderView::create() {
  auto view = std::make_shared<OVMasterRankHeaderView>();
  view->p_setupViews();
  return view;
}

double OVMasterRankHeaderView::screenWidth() {
  const ui::Size size = ui::Screen::mainScreen().size();
  return std::min(size.width, size.height);
}

ui::Rect OVMasterRankHeaderView::centreStepFrame() const {
  const double w = screenWidth();
  const double stepWidth = (w - 30) / 3 + 20;
  return {{(w - stepWidth) / 2, whiteViewY() - kStepRise}, {stepWidth, kPanelHeight + kStepRise}};
}

void OVMasterRankHeaderView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = screenWidth();
  setFrame({{0, 0}, {w, viewHeight()}});
  setBackgroundColor(theme.backgroundColor);

  topContainer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {w, topContainerHeight()}});
  topContainer->setBackgroundColor(theme.backgroundColor);
  addSubview(topContainer);
  auto [time, desc] = ovMasterRankPeriodLabels(*topContainer);
  timeL = time;
  descL = desc;

  container = std::make_shared<ui::View>(ui::Rect{{0, topContainerHeight()}, {w, containerHeight()}});
  auto gradient = std::make_shared<ui::GradientLayer>();
  gradient->setGradient({{*ui::Color::fromHex("FFE05D"), *ui::Color::fromHex("FFF6D0")}, {0, 1}});
  gradient->setStartPoint({0.5, 0});
  gradient->setEndPoint({0.5, 1});
  gradient->setFrame(container->bounds());
  container->addSublayer(gradient);
  addSubview(container);

  auto panel = std::make_shared<ui::View>(ui::Rect{{15, whiteViewY()}, {w - 30, kPanelHeight}});
  panel->setBackgroundColor(theme.backgroundColor);
  panel->setCornerRadius(12);
  panel->setMaskedCorners(ui::CornerTopLeft | ui::CornerTopRight);
  container->addSubview(panel);

  const ui::Rect step = centreStepFrame();
  auto stepView = std::make_shared<ui::View>(step);
  stepView->setBackgroundColor(theme.backgroundColor);
  stepView->setCornerRadius(12);
  stepView->setMaskedCorners(ui::CornerTopLeft | ui::CornerTopRight);
  container->addSubview(stepView);
  container->addSubview(
      wedge({{step.minX() - kWedgeWidth, whiteViewY()}, {kWedgeWidth, kPanelHeight}}, true, theme.darkBackgroundColor));
  container->addSubview(wedge({{step.maxX(), whiteViewY()}, {kWedgeWidth, kPanelHeight}}, false, theme.darkBackgroundColor));

  goldView = OVMasterRankHeaderAvatarView::viewWithRank(0);
  sliverView = OVMasterRankHeaderAvatarView::viewWithRank(1);
  copperView = OVMasterRankHeaderAvatarView::viewWithRank(2);
  const double side = (w - 30) / 3 + 5;
  centre(*goldView, {w / 2, step.minY()});
  centre(*sliverView, {w / 2 - side, whiteViewY()});
  centre(*copperView, {w / 2 + side, whiteViewY()});
  goldInfoView = OVMasterRankHeaderInfoView::init();
  sliverInfoView = OVMasterRankHeaderInfoView::init();
  copperInfoView = OVMasterRankHeaderInfoView::init();
  under(*goldInfoView, *goldView);
  under(*sliverInfoView, *sliverView);
  under(*copperInfoView, *copperView);

  auto weak = std::weak_ptr<OVMasterRankHeaderView>(std::static_pointer_cast<OVMasterRankHeaderView>(shared_from_this()));
  const std::shared_ptr<OVMasterRankHeaderAvatarView> avatars[] = {goldView, sliverView, copperView};
  const std::shared_ptr<OVMasterRankHeaderInfoView> infos[] = {goldInfoView, sliverInfoView, copperInfoView};
  for (std::size_t k = 0; k < 3; ++k) {
    auto tap = [weak, k] {
      if (auto self = weak.lock()) self->p_tapPlace(k);
    };
    avatars[k]->setBlock(tap);
    infos[k]->setBlock(tap);
    container->addSubview(avatars[k]);
    container->addSubview(infos[k]);
  }
}

void OVMasterRankHeaderView::setModel(const std::shared_ptr<const OVMasterRankModel>& ranking) {
  model = ranking;
  if (!ranking) return;
  const auto& list = ranking->rankingModelList();
  // A place the ranking does not fill is emptied: the month's podium must not go on showing the
  // week's third master with her week's rate.
  auto place = [&](std::size_t k, OVMasterRankHeaderAvatarView& face, OVMasterRankHeaderInfoView& info) {
    if (k < list.size() && list[k]) {
      face.setModel(list[k]);
      info.setModel(list[k]);
    } else {
      face.showNoEntry();
      info.showNoEntry();
    }
  };
  place(0, *goldView, *goldInfoView);
  place(1, *sliverView, *sliverInfoView);
  place(2, *copperView, *copperInfoView);
  timeL->setText(ranking->timeString());
}

void OVMasterRankHeaderView::p_tapPlace(std::size_t place) const {
  if (!model) return;
  const auto& list = model->rankingModelList();
  if (place < list.size()) gotoGeniusInfo(list[place]->userId);
}

void OVMasterRankHeaderView::gotoGeniusInfo(const std::string& userId) const {
  auto top = OVRouter::currentViewController();
  auto* navigation = top ? top->navigationController() : nullptr;
  if (!navigation) return;
  auto profile = std::make_shared<OVMasterInfoController>();
  profile->setGeniusId(userId);
  profile->setMasterType(masterType);
  profile->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(profile, true);
}
