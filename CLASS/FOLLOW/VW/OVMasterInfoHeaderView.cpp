#include "FOLLOW/VW/OVMasterInfoHeaderView.h"
#include "CATEGORY/NSString+Count.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Percent.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "FOLLOW/VW/OVMasterFigureColumn.h"
#include "FOLLOW/VW/OVMasterWatchButtons.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

using A = ui::LayoutAttribute;

namespace {

const OVApplicationThemeManager& theme() { return OVApplicationThemeManager::sharedManager(); }
ui::Color hex(const char* text) { return ui::Color::hexOr(text, theme().subTitleColor); }
// The captions' lavender, dark enough to read on the card's white.
// The figures' panel is the darkest ground the captions and figures stand on; what reads there reads on the card.
ui::Color panelGround() { return hex("F4F7FF"); }
ui::Color captionColour() { return ui::darkenedToContrast(hex("9296B9"), panelGround(), ui::kTextContrast); }
ui::Color riseTone() { return OVApplicationThemeManager::textToneOn(theme().increasePriceColor, panelGround()); }
ui::Color fallTone() { return OVApplicationThemeManager::textToneOn(theme().decreasePriceColor, panelGround()); }

}  // namespace

std::shared_ptr<OVMasterInfoHeaderView> OVMasterInfoHeaderView::init() {
  auto header = std::make_shared<OVMasterInfoHeaderView>();
  header->setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), QDLDeviceInfo::safeAreaTopAdapter(323)}});
  header->p_setupViews();
  return header;
}

void OVMasterInfoHeaderView::p_setupViews() {
  const double s = OVBasePopup::shorterScreenSide();
  const double inset = QDLDeviceInfo::safeAreaTopAdapter(0);
  setBackgroundColor(theme().backgroundColor);
  ov_makeLayerGrandientWithFrame(*this, {{0, 0}, {s, 318 + inset}}, 0, hex("90ACFF"), ui::Color::whiteColor());

  auto self = shared_from_this();
  card = std::make_shared<ui::View>(ui::Rect{{13, 90 + inset}, {s - 26, 210}});
  card->setBackgroundColor(ui::Color::whiteColor());
  mx_addRoundedCorners(*card, 3, {6, 6});
  addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(13);
    m.top().equalTo(self).offset(90 + inset);
    m.size().equalTo(ui::Size{s - 26, 210});
  });

  avatar = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatar->setBackgroundColor(theme().darkBackgroundColor);
  avatar->setCornerRadius(22.5);
  avatar->setClipsToBounds(true);
  addSubview(avatar);
  ui::makeConstraints(*avatar, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.top().equalTo(self).offset(66 + inset);
    m.size().equalTo(ui::Size{45, 45});
  });

  // The name row: the nickname and, 6 to its right, the status icon, centred together.
  auto nameRow = std::make_shared<ui::View>();
  card->addSubview(nameRow);
  nickNameL = std::make_shared<ui::Label>();
  nickNameL->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  nickNameL->setTextColor(theme().titleColor);
  nickNameL->setTextAlignment(ui::TextAlignment::Center);
  nameRow->addSubview(nickNameL);
  statusImageV = std::make_shared<ui::ImageView>(ui::Image::named("icon_genius_status_normal"));
  nameRow->addSubview(statusImageV);
  auto cardView = card;
  auto name = nickNameL;
  ui::makeConstraints(*nameRow, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(cardView).offset(26);
    m.height().equalTo(19);
    m.centerX().equalTo(cardView);
    m.left().greaterThanOrEqualTo(cardView).offset(13);
  });
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& m) { m.left().top().bottom().equalTo(nameRow); });
  ui::makeConstraints(*statusImageV, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(name, A::Right)).offset(6);
    m.right().equalTo(nameRow);
    m.centerY().equalTo(nameRow);
    m.size().equalTo(ui::Size{20, 11.5});
  });

  container = std::make_shared<ui::View>();
  card->addSubview(container);
  auto row = nameRow;
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(row, A::Bottom)).offset(2);
    m.centerX().equalTo(cardView);
    m.height().equalTo(19);
  });
  becomeGeniusL = std::make_shared<ui::Label>();
  becomeGeniusL->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  becomeGeniusL->setTextColor(captionColour());
  container->addSubview(becomeGeniusL);
  auto box = container;
  ui::makeConstraints(*becomeGeniusL, [&](ui::ConstraintMaker& m) {
    m.left().top().bottom().equalTo(box);
    m.height().equalTo(19);
  });
  p_setupButtons();
  p_setupFigures();

  auto strip = std::make_shared<ui::View>();
  strip->setBackgroundColor(theme().darkBackgroundColor);
  addSubview(strip);
  ui::makeConstraints(*strip, [&](ui::ConstraintMaker& m) {
    m.left().right().bottom().equalTo(self);
    m.height().equalTo(5);
  });
}

void OVMasterInfoHeaderView::p_setupButtons() {
  auto weak = foundation::weakSelf(this);
  auto pair = ov_makeMasterWatchButtons(
      [weak] {
        if (auto self = weak.lock()) self->p_request(true);
      },
      [weak] {
        if (auto self = weak.lock()) self->p_request(false);
      });
  watchB = pair.watchB;
  watchedB = pair.watchedB;
  auto days = becomeGeniusL;
  auto box = container;
  for (const auto& button : {watchB, watchedB}) {
    container->addSubview(button);
    ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(ui::anchor(days, A::Right)).offset(9.5);
      m.centerY().equalTo(box);
      m.size().equalTo(ui::Size{58, 19});
    });
  }
  ui::makeConstraints(*watchB, [&](ui::ConstraintMaker& m) { m.right().equalTo(box); });
  ov_arrangeMasterWatchButton(*watchB);
  watchedB->setHidden(true);
}

void OVMasterInfoHeaderView::p_setupFigures() {
  const double s = OVBasePopup::shorterScreenSide();
  const double width = (s - 92) / 3;
  auto cardView = card;
  auto panel = std::make_shared<ui::View>();
  panel->setBackgroundColor(panelGround());
  panel->setCornerRadius(6);
  card->addSubview(panel);
  auto box = container;
  ui::makeConstraints(*panel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(box, A::Bottom)).offset(8);
    m.left().equalTo(cardView).offset(13);
    m.right().equalTo(cardView).offset(-13);
    m.height().equalTo(65);
  });
  auto place = [&](const ui::ViewPtr& holder, const ui::Anchor& top, double topOffset, double edge, int index,
                   const char* caption, const ui::Color& colour) {
    const OVMasterFigureStyle style{ui::Font::boldSystemFont(14), colour, 20,
                                    ui::Font::systemFont(12, ui::FontWeight::Medium), captionColour(), 17, 6};
    auto column = OVMasterFigureColumn::make(caption, style, width);
    holder->addSubview(column.box);
    ui::makeConstraints(*column.box, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(top).offset(topOffset);
      if (index == 0) m.left().equalTo(holder).offset(edge);
      if (index == 1) m.centerX().equalTo(holder);
      if (index == 2) m.right().equalTo(holder).offset(-edge);
    });
    return column.value;
  };
  const auto panelTop = ui::anchor(panel, A::Top);
  recentProfitL = place(panel, panelTop, 10, 10, 0, "Genius_Recently_Profit", riseTone());
  profitAmountL = place(panel, panelTop, 10, 10, 1, "Genius_Profit_Amount", riseTone());
  lossAmountL = place(panel, panelTop, 10, 10, 2, "Genius_Loss_Amount", fallTone());
  const auto under = ui::anchor(panel, A::Bottom);
  fansCountL = place(cardView, under, 12, 23, 0, "Genius_Fans_Number", theme().titleColor);
  followersL = place(cardView, under, 12, 23, 1, "Home_Follows_Number", theme().titleColor);
  publishOrdersCountL = place(cardView, under, 12, 23, 2, "Genius_Publish_Follow_Number", theme().titleColor);
}

void OVMasterInfoHeaderView::setModel(std::shared_ptr<OVMasterInfoModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  const auto& m = *model_;
  ov_setImageWithURL(avatar, m.profilePhoto, ui::Image::named("icon_avatar_default"));
  nickNameL->setText(m.nickname);
  becomeGeniusL->setText(
      OVLocalizedPlural("Genius_Become_Genius_Days", static_cast<int64_t>(m.masterDays)));
  watchB->setHidden(m.followFlag);
  watchedB->setHidden(!m.followFlag);
  if (m.master) {
    statusImageV->setImage(ui::Image::named("icon_genius_status_highlighted"));
    recentProfitL->setText(ov_percentChangeText(m.lastProfitPercent));
    profitAmountL->setText(OVMarketsUtil::currencyString(m.totalProfit));
    lossAmountL->setText(OVMarketsUtil::currencyString(m.lossProfit));
    recentProfitL->setTextColor(riseTone());
    profitAmountL->setTextColor(riseTone());
    lossAmountL->setTextColor(fallTone());
  } else {
    statusImageV->setImage(ui::Image::named("icon_genius_status_normal"));
    for (const auto& label : {recentProfitL, profitAmountL, lossAmountL}) {
      label->setText("--");
      label->setTextColor(theme().titleColor);
    }
  }
  fansCountL->setText(ov_countText(m.fansCount));
  followersL->setText(ov_countText(m.followPeopleCount));
  publishOrdersCountL->setText(ov_countText(m.publishOrderCount));

  const auto user = OVCustomerManager::sharedManager().user();
  const bool own = user && !user->userId.empty() && user->userId == m.userId;
  if (own) {
    watchB->setHidden(true);
    watchedB->setHidden(true);
  }
  auto cardView = card;
  ui::updateConstraints(*container, [&](ui::ConstraintMaker& mk) {
    mk.centerX().equalTo(cardView).offset(own ? kOwnProfileOffset : 0);
  });
  setNeedsLayout();
}

void OVMasterInfoHeaderView::p_request(bool follow) {
  if (!model_) return;
  auto host = weakSuperVC_.lock();
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), host);
    return;
  }
  const ui::ViewPtr hud = host ? host->view() : nullptr;
  ov_showHUDLoading(hud);
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<ui::View> weakHud = hud;
  OVMasterNetwork::focusGeniusWithfollowFlag(follow, model_->userId, [weak, weakHud, follow](const OVResponse& r) {
    auto hudView = weakHud.lock();
    ov_dismissHUDLoading(hudView);
    auto self = weak.lock();
    if (!self) return;
    if (r.responseCode != 200) {
      ov_showHUDMessage(hudView, r.responseMessage);
      return;
    }
    self->watchB->setHidden(follow);
    self->watchedB->setHidden(!follow);
    if (self->onWatchChanged) self->onWatchChanged();
  });
}
