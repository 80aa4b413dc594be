#include "FOLLOW/VW/OVMasterTranscationDataHeaderView.h"
#include "CATEGORY/NSString+Count.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "UIKit/ColorContrast.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VC/OVMasterMyFocusedController.h"
#include "FOLLOW/VC/OVMasterMyFollowedController.h"
#include "FOLLOW/VC/OVMasterRecordController.h"
#include "FOLLOW/VW/OVMasterFigureColumn.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

using A = ui::LayoutAttribute;

namespace {

const OVApplicationThemeManager& theme() { return OVApplicationThemeManager::sharedManager(); }
// Read on the figures' grey strip (F4F4F4), the darkest ground it stands on.
ui::Color grey() { return ui::darkenedToContrast(ui::Color::hexOr("9296B9", theme().subTitleColor), ui::Color::hexOr("F4F4F4", theme().backgroundColor), ui::kTextContrast); }

}  // namespace

std::shared_ptr<OVMasterTranscationDataHeaderView> OVMasterTranscationDataHeaderView::init() {
  auto panel = std::make_shared<OVMasterTranscationDataHeaderView>();
  panel->setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), QDLDeviceInfo::safeAreaTopAdapter(243.5) + 129.5}});
  panel->p_setupViews();
  return panel;
}

void OVMasterTranscationDataHeaderView::p_setupViews() {
  const double s = OVBasePopup::shorterScreenSide();
  const double top = QDLDeviceInfo::safeAreaTopAdapter(243.5) + 3;
  setBackgroundColor(theme().backgroundColor);
  auto self = shared_from_this();
  auto topArea = std::make_shared<ui::View>(ui::Rect{{0, 0}, {s, top}});
  ov_makeLayerGrandientWithFrame(*topArea, topArea->bounds(), 0, ui::Color::hexOr("90ACFF", theme().mainColor),
                                 ui::Color::whiteColor());
  addSubview(topArea);
  ui::makeConstraints(*topArea, [&](ui::ConstraintMaker& m) {
    m.left().top().equalTo(self);
    m.size().equalTo(ui::Size{s, top});
  });

  card = std::make_shared<ui::View>(ui::Rect{{15, top - 148.5}, {s - 30, 148.5}});
  card->setBackgroundColor(ui::Color::whiteColor());
  mx_addRoundedCorners(*card, 3, {6, 6});
  topArea->addSubview(card);
  auto area = topArea;
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(area).offset(15);
    m.bottom().equalTo(area);
    m.size().equalTo(ui::Size{s - 30, 148.5});
  });
  auto cardView = card;
  avatar = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatar->setCornerRadius(22.5);
  avatar->setClipsToBounds(true);
  avatar->setBackgroundColor(theme().darkBackgroundColor);
  topArea->addSubview(avatar);
  ui::makeConstraints(*avatar, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(cardView);
    m.centerY().equalTo(ui::anchor(cardView, A::Top));
    m.size().equalTo(ui::Size{45, 45});
  });

  auto nameRow = std::make_shared<ui::View>();
  card->addSubview(nameRow);
  nickNameL = std::make_shared<ui::Label>();
  nickNameL->setFont(ui::Font::boldSystemFont(15));
  nickNameL->setTextColor(theme().titleColor);
  nameRow->addSubview(nickNameL);
  statusImageV = std::make_shared<ui::ImageView>(ui::Image::named("icon_genius_status_normal"));
  nameRow->addSubview(statusImageV);
  auto name = nickNameL;
  ui::makeConstraints(*nameRow, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(cardView).offset(27);
    m.centerX().equalTo(cardView);
    m.height().equalTo(19);
  });
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& m) { m.left().top().bottom().equalTo(nameRow); });
  ui::makeConstraints(*statusImageV, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(name, A::Right)).offset(7);
    m.right().equalTo(nameRow);
    m.centerY().equalTo(nameRow);
    m.size().equalTo(ui::Size{20, 11.5});
  });
  daysL = std::make_shared<ui::Label>();
  daysL->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  daysL->setTextColor(grey());
  daysL->setTextAlignment(ui::TextAlignment::Center);
  card->addSubview(daysL);
  auto row = nameRow;
  ui::makeConstraints(*daysL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(row, A::Bottom)).offset(5);
    m.centerX().equalTo(cardView);
    m.height().equalTo(17);
  });
  p_setupCounters();

  auto band = std::make_shared<ui::View>();
  band->setBackgroundColor(theme().darkBackgroundColor);
  addSubview(band);
  ui::makeConstraints(*band, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(area, A::Bottom));
    m.left().right().equalTo(self);
    m.height().equalTo(5);
  });
  shortcuts = std::make_shared<ui::View>();
  shortcuts->setBackgroundColor(theme().backgroundColor);
  shortcuts->setCornerRadius(6);
  ui::View::Shadow shadow;
  shadow.color = theme().titleColor.withAlpha(0.1);
  shadow.offset = {0, 0};
  shadow.opacity = 1;
  shadow.radius = 4;
  shortcuts->setShadow(shadow);
  addSubview(shortcuts);
  ui::makeConstraints(*shortcuts, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(band, A::Bottom)).offset(21);
    m.left().equalTo(self).offset(15);
    m.right().equalTo(self).offset(-15);
    m.height().equalTo(95);
  });
  p_setupShortcuts();
}

void OVMasterTranscationDataHeaderView::p_setupCounters() {
  auto strip = std::make_shared<ui::View>();
  strip->setBackgroundColor(theme().darkBackgroundColor);
  strip->setCornerRadius(6);
  card->addSubview(strip);
  auto cardView = card;
  auto days = daysL;
  ui::makeConstraints(*strip, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(days, A::Bottom)).offset(8);
    m.left().equalTo(cardView).offset(13);
    m.right().equalTo(cardView).offset(-13);
    m.height().equalTo(64);
  });
  const double width = (OVBasePopup::shorterScreenSide() - 56) / 3;
  const OVMasterFigureStyle style{ui::Font::boldSystemFont(14), theme().titleColor, 20,
                                  ui::Font::systemFont(12, ui::FontWeight::Medium), grey(), 17, 8};
  const char* captions[] = {"Genius_Fans_Number", "Home_Follows_Number", "Genius_Publish_Follow_Number"};
  std::shared_ptr<ui::Label>* values[] = {&fansL, &followersL, &publishOrdersL};
  for (int i = 0; i < 3; ++i) {
    auto column = OVMasterFigureColumn::make(captions[i], style, width);
    column.value->setText("0");
    strip->addSubview(column.box);
    ui::makeConstraints(*column.box, [&](ui::ConstraintMaker& m) {
      m.centerY().equalTo(strip);
      if (i == 0) m.left().equalTo(strip);
      if (i == 1) m.centerX().equalTo(strip);
      if (i == 2) m.right().equalTo(strip);
    });
    *values[i] = column.value;
  }
}

void OVMasterTranscationDataHeaderView::p_setupShortcuts() {
  const double width = ((OVBasePopup::shorterScreenSide() - 52) - 40) / 3 - 1;
  auto weak = foundation::weakSelf(this);
  struct Shortcut {
    std::shared_ptr<ui::Button>* button;
    const char* image;
    const char* title;
    std::function<std::shared_ptr<ui::ViewController>()> make;
  };
  const Shortcut list[] = {
      {&myFocusedB, "icon_genius_focused", "Genius_Focused_On",
       [] { return std::make_shared<OVMasterMyFocusedController>(); }},
      {&myFollowB, "icon_genius_followed", "Genius_Followed_Order",
       [] { return std::make_shared<OVMasterMyFollowedController>(); }},
      {&historyB, "icon_genius_history", "Genius_Follow_Record",
       [] { return std::make_shared<OVMasterRecordController>(); }},
  };
  auto panel = shortcuts;
  ui::ViewPtr left;
  for (const auto& item : list) {
    auto button = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString(item.title),
                                                     ui::Color::hexOr("161E49", theme().titleColor),
                                                     ui::Font::systemFont(13, ui::FontWeight::Medium));
    button->setImage(ui::Image::named(item.image));
    // Some languages' titles are longer than a third of the panel.
    if (auto title = button->titleLabel()) title->setAdjustsFontSizeToFitWidth(true);
    auto make = item.make;
    ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak, make](ui::Button&) {
      if (auto self = weak.lock()) self->p_push(make());
    });
    shortcuts->addSubview(button);
    ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
      m.centerY().equalTo(panel);
      m.size().equalTo(ui::Size{width, 95.5});
      if (left)
        m.left().equalTo(ui::anchor(left, A::Right)).offset(10);
      else
        m.centerX().equalTo(panel).offset(-(width + 10));
    });
    button->setFrame({{0, 0}, {width, 95.5}});
    button->layoutIfNeeded();
    mx_verticalCenterImageAndTitle(*button, 11);
    *item.button = button;
    left = button;
  }
}

void OVMasterTranscationDataHeaderView::p_push(const std::shared_ptr<ui::ViewController>& screen) const {
  auto host = weakSuperVC_.lock();
  auto* nav = host ? host->navigationController() : nullptr;
  if (nav) nav->pushViewController(screen, true);
}

void OVMasterTranscationDataHeaderView::setModel(std::shared_ptr<OVMasterInfoModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  statusImageV->setImage(
      ui::Image::named(OVMasterManager::isGenius() ? "icon_genius_status_highlighted" : "icon_genius_status_normal"));
  nickNameL->setText(model_->nickname);
  ov_setImageWithURL(avatar, model_->profilePhoto, ui::Image::named("icon_avatar_default"));
  daysL->setText(OVLocalizedPlural("Genius_Become_Genius_Days", static_cast<int64_t>(model_->masterDays)));
  fansL->setText(ov_countText(model_->fansCount));
  followersL->setText(ov_countText(model_->followPeopleCount));
  publishOrdersL->setText(ov_countText(model_->publishOrderCount));
}
