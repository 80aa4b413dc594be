#include "HOME/VW/OVAnalyzeCell.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "HOME/ML/OVHomeAnalyze.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <charconv>

OV_REGISTER_TABLE_CELL(OVAnalyzeCell);

namespace {

using A = ui::LayoutAttribute;
constexpr double kImageTitleSpacing = 4;

}  // namespace

void OVAnalyzeCell::qrn_onInitViews() {
  OVHomeFeedCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();

  topLine = p_addHairline();
  p_makeFeedViews();
  titleL->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  typeL = OVEdgeLabel::ov_createEdgeLabelWith({0, 8, 0, 8}, std::string(), theme.increasePriceColor,
                                              ui::Font::systemFont(13, ui::FontWeight::Medium),
                                              ui::TextAlignment::Center);
  typeL->setCornerRadius(2);
  typeL->setClipsToBounds(true);
  contentL = std::make_shared<ui::Label>();
  contentL->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  contentL->setTextColor(theme.titleColor_new);
  contentL->setNumberOfLines(0);

  subscribeContainer = std::make_shared<ui::View>();
  // Its ground is drawn rounded without a clip, which would hold the button's touches to 26 points.
  subscribeContainer->setCornerRadius(2);
  subscribeB = std::make_shared<ui::Button>();
  subscribeB->titleLabel()->setFont(ui::Font::systemFont(13));
  subscribeB->setTitle(OVLocalizedString("Home_Market_Analysize_Subscribed"));
  subscribeB->setImage(ui::Image::named("icon_home_subscribe_normal"));
  // The capsule behind the button carries the one ground of each state; a fill of the button's
  // own, inset in it, drew a second box.
  // Drawn on the subscribed chip's tint as well as the page.
  subscribeB->setTitleColor(OVApplicationThemeManager::textToneOn(theme.subTitleColor, ui::Color::hexOr("ECF0FA", theme.backgroundColor)));
  subscribeB->setTitle(OVLocalizedString("Home_Market_Analysize_Subscribe"), ui::ControlStateSelected);
  subscribeB->setImage(ui::Image::named("icon_home_subscribe_selected"), ui::ControlStateSelected);
  subscribeB->setTitleColor(theme.titleColor, ui::ControlStateSelected);
  subscribeContainer->addSubview(subscribeB);

  for (const ui::ViewPtr& v :
       std::initializer_list<ui::ViewPtr>{titleL, typeL, timeL, contentL, subscribeContainer, likeB, seeB})
    content->addSubview(v);

  auto title = titleL;
  auto time = timeL;
  auto text = contentL;
  auto subscribe = subscribeB;
  auto capsule = subscribeContainer;
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(20);
    m.top().equalTo(content).offset(13);
    m.height().equalTo(22);
  });
  ui::makeConstraints(*typeL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(title, A::Right)).offset(12);
    m.centerY().equalTo(title);
    m.height().equalTo(18);
  });
  ui::makeConstraints(*subscribeContainer, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-20);
    m.centerY().equalTo(title);
    m.height().equalTo(26);
  });
  ui::makeConstraints(*subscribeB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(capsule).offset(8);
    m.right().equalTo(capsule).offset(-8);
    m.top().bottom().equalTo(capsule);
  });
  ui::makeConstraints(*timeL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(title);
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(4);
    m.height().equalTo(16);
  });
  ui::makeConstraints(*contentL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(title);
    m.right().equalTo(ui::anchor(subscribe, A::Right));
    m.top().equalTo(ui::anchor(time, A::Bottom)).offset(12);
  });
  ui::makeConstraints(*seeB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(title);
    m.top().equalTo(ui::anchor(text, A::Bottom)).offset(12);
    m.height().equalTo(16);
    m.bottom().equalTo(content).offset(-10);
  });
  auto see = seeB;
  ui::makeConstraints(*likeB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(90);
    m.centerY().equalTo(see);
    m.height().equalTo(16);
  });

  auto weak = foundation::weakSelf(this);
  ov_addEvent(*subscribeB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onSubscribe();
  });
}

void OVAnalyzeCell::setModel(const std::shared_ptr<OVHomeAnalyze>& model) {
  model_ = model;
  if (!model) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  titleL->setText(model->name);

  const bool bullish = model->predictDirection == "UP";
  const ui::Color tone = bullish ? theme.increasePriceColor : theme.decreasePriceColor;
  typeL->setText(OVLocalizedString(bullish ? "Home_Market_Analysize_Bullish" : "Home_Market_Analysize_Bearish"));
  const ui::Color ground = tone.withAlpha(0.1);
  typeL->setTextColor(OVApplicationThemeManager::textToneOn(tone, ground));
  typeL->setBackgroundColor(ground);

  // A time the server did not write as a number shows no time rather than 1970.
  std::int64_t ms = 0;
  const auto& t = model->createTime;
  const auto parsed = std::from_chars(t.data(), t.data() + t.size(), ms);
  const bool hasTime = !t.empty() && parsed.ec == std::errc() && parsed.ptr == t.data() + t.size();
  timeL->setText(hasTime ? ov_dateText(foundation::Date(double(ms) / 1000), OVDateShown::dayAndTime) : std::string());

  contentL->setAttributedText(p_feedText(model->content, ui::LineBreakMode::CharWrap));
  p_showCounts(model->support, model->supportFlag, model->pageviews);
  p_applySubscribed(model->u_subscribeStatus());
}

void OVAnalyzeCell::p_applySubscribed(bool subscribed) {
  subscribeB->setSelected(!subscribed);
  subscribeContainer->setBackgroundColor(ui::Color::hexOr(subscribed ? "ECF0FA" : "F6F8FA", ui::Color::whiteColor()));
  mx_horizontalCenterImageAndTitle(*subscribeB, kImageTitleSpacing);
}

void OVAnalyzeCell::p_onSubscribe() {
  if (subscribeBlock_) subscribeBlock_();
}
