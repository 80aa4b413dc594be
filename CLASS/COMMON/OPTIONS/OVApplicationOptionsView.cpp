#include "COMMON/OPTIONS/OVApplicationOptionsView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIView+Style.h"
#include "COMMON/OPTIONS/OVApplicationOptionsCell.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Lists/TableView.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"

#include <algorithm>

namespace {
ui::Color optionsLightSeparator() { return ui::Color::black().withAlpha(0.1); }
}  // namespace

std::shared_ptr<OVApplicationOptionsView> OVApplicationOptionsView::initWithModels(
    std::vector<std::shared_ptr<OVApplicationOptionsDataModel>> models) {
  auto view = std::make_shared<OVApplicationOptionsView>();
  view->models = std::move(models);
  view->p_setupViews();
  return view;
}

void OVApplicationOptionsView::p_setupViews() {
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double shortSide = std::min(screen.width, screen.height);
  const double longSide = std::max(screen.width, screen.height);
  setFrame({{0, 0}, {shortSide, longSide}});
  // A light dim sets the list apart from the page: with none, the list's edge read as a cut
  // through the rows under it.
  setBackgroundColor(ui::Color::black().withAlpha(0.15));

  const ui::Font font = ui::Font::systemFont(15);
  double widest = 75;
  for (const auto& model : models) {
    if (!model) continue;
    widest = std::max(widest, boundingRectWithfont(model->title, font, {shortSide - 58 - 100, font.lineHeight()}).width);
  }
  const ui::Size listSize{widest + 58, OVApplicationOptionsCell::rowHeight() * double(models.size())};

  auto& theme = OVApplicationThemeManager::sharedManager();
  table = std::make_shared<ui::TableView>(ui::Rect{{0, 0}, listSize}, ui::TableViewStyle::Plain);
  table->setBackgroundColor(theme.backgroundColor);
  table->setRowHeight(OVApplicationOptionsCell::rowHeight());
  table->setShowsVerticalScrollIndicator(false);
  table->setScrollEnabled(false);
  table->setSeparatorInset({0, 0, 0, 0});
  table->setSeparatorColor(optionsLightSeparator());
  table->registerClass<OVApplicationOptionsCell>(OVApplicationOptionsCell::cellID());
  table->setCornerRadius(4);
  makeShadowWithColor(*table, ui::Color::black(), 4, {0, 0}, 0.1);
  auto self = std::static_pointer_cast<OVApplicationOptionsView>(shared_from_this());
  table->setDataSource(self);
  table->setDelegate(self);
  addSubview(table);

  auto weak = foundation::weakSelf(this);
  auto tap = ov_recognizerWithClosure<ui::TapGestureRecognizer>([weak] {
    if (auto view = weak.lock()) view->hide();
  });
  tap->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self));
  addGestureRecognizer(tap);
}

bool OVApplicationOptionsView::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  const ui::Point p = recognizer.locationInView(this);
  const ui::Rect list = table->View::frame();
  const bool inside = p.x >= list.minX() && p.x <= list.maxX() && p.y >= list.minY() && p.y <= list.maxY();
  return !inside;
}

void OVApplicationOptionsView::setBlackStyle(bool blackStyle) {
  blackStyle_ = blackStyle;
  auto& theme = OVApplicationThemeManager::sharedManager();
  table->setBackgroundColor(blackStyle ? colorWithHexStringOrClear("414969") : theme.backgroundColor);
  table->setSeparatorColor(blackStyle ? colorWithHexStringOrClear("7A8096") : optionsLightSeparator());
  table->reloadData();
}

void OVApplicationOptionsView::show() {
  ui::NavigationController* navigation = OVCommon::currentNavigationViewController();
  if (!navigation) return;
  navigation->view()->addSubview(shared_from_this());
}

void OVApplicationOptionsView::hide() { removeFromSuperview(); }

int64_t OVApplicationOptionsView::numberOfRowsInSection(ui::TableView&, int64_t) { return int64_t(models.size()); }

ui::TableViewCellPtr OVApplicationOptionsView::cellForRowAtIndexPath(ui::TableView& list, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVApplicationOptionsCell>(
      list.dequeueReusableCellWithIdentifier(OVApplicationOptionsCell::cellID(), path));
  cell->setModel(models.at(size_t(path.row)));
  cell->setBlackStyle(blackStyle_);
  return cell;
}

void OVApplicationOptionsView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  // The row's action may drop the caller's last reference; keep the view until it is hidden.
  auto keep = shared_from_this();
  const auto& model = models.at(size_t(path.row));
  if (model && model->block) model->block();
  hide();
}
