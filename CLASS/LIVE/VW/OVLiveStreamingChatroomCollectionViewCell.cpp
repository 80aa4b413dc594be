#include "LIVE/VW/OVLiveStreamingChatroomCollectionViewCell.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "CATEGORY/NSString+TextSize.h"
#include "LIVE/OVLiveStreamingManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kFontSize = 13;
constexpr double kUnlimited = std::numeric_limits<double>::max();

constexpr std::size_t kShownNameCharacters = 16;  // with its badges, within the row on any phone
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// The name sits in an isolate: a right-to-left mark in it cannot pull the colon or the message along.
// A name is one line: its head only, so a sender's huge name is never measured whole.
std::string nameText(const OVIMModel& model) {
  const std::string name = model.displayNickname();
  const std::string_view head = utf8HeadOf(name, kShownNameCharacters);
  std::string shown(head);
  if (head.size() < name.size()) shown.append(kEllipsis);
  return advisoryIsolated(shown) + ": ";
}

}  // namespace

// Base --------------------------------------------------------------------------------------

void OVLiveStreamingChatroomBaseCollectionViewCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  contentL = std::make_shared<ui::Label>();
  contentL->setFont(ui::Font::systemFont(kFontSize));
  contentL->setTextColor(theme.titleColor);
  contentL->setNumberOfLines(0);
  contentView()->addSubview(contentL);
  ui::makeConstraints(*contentL, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(contentView()).offset(8);
    make.bottom().equalTo(contentView()).offset(-8);
    make.left().right().equalTo(contentView());
  });
  nickNameL = std::make_shared<ui::Label>();
  nickNameL->setFont(ui::Font::systemFont(kFontSize));
  nickNameL->setTextColor(theme.subTitleColor);
  contentView()->addSubview(nickNameL);
}

void OVLiveStreamingChatroomBaseCollectionViewCell::setModel(std::shared_ptr<OVIMModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  fillBadges(*model_);
  nickNameL->setText(nameText(*model_));
  OVLiveStreamingManager::handleChatCellTextWithCellLabel(*contentL, nameWidth(*model_) + badgeAllowance(),
                                                          shownContent(*model_));
}

std::string OVLiveStreamingChatroomBaseCollectionViewCell::shownContent(const OVIMModel& model) {
  // A short line stays as sent, so an expression code still finds its picture.
  const OVAdvisoryShownText shown = advisoryShownText(model.content, "");
  return shown.cut ? shown.text : model.content;
}

std::shared_ptr<ui::ImageView> OVLiveStreamingChatroomBaseCollectionViewCell::firstBadge() {
  auto view = std::make_shared<ui::ImageView>();
  view->setCornerRadius(2);
  contentView()->addSubview(view);
  ui::makeConstraints(*view, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView());
    make.top().equalTo(contentView()).offset(10);
    make.size().equalTo(ui::Size{25, 15});
  });
  return view;
}

double OVLiveStreamingChatroomBaseCollectionViewCell::nameWidth(const OVIMModel& model) {
  return boundingRectWithfont(nameText(model), ui::Font::systemFont(kFontSize), {kUnlimited, 15}).width;
}

ui::Size OVLiveStreamingChatroomBaseCollectionViewCell::measureItemSize(const OVIMModel& model, double badgeAllowance) {
  const double width = ui::Screen::mainScreen().shorterSide() - 30;
  ui::TextAttributes attributes;
  attributes.font = ui::Font::systemFont(kFontSize);
  attributes.paragraphStyle = ui::ParagraphStyle{.lineSpacing = 3, .firstLineHeadIndent = nameWidth(model) + badgeAllowance};
  // The shown content is measured: an expression code counts as its text.
  const double height =
      boundingSizeWithAttributes(shownContent(model), attributes, {width, kUnlimited}, StringDrawingUsesLineFragmentOrigin).height;
  return {width, height + 1 + 16};
}

ui::Size OVLiveStreamingChatroomBaseCollectionViewCell::itemSizeFor(const std::shared_ptr<OVIMModel>& model,
                                                                   double badgeAllowance) {
  return model ? keptItemSize(*model, badgeAllowance) : measureItemSize(OVIMModel{}, badgeAllowance);
}

ui::Size OVLiveStreamingChatroomBaseCollectionViewCell::keptItemSize(const OVIMModel& model, double badgeAllowance) {
  const double side = ui::Screen::mainScreen().shorterSide();
  auto& kept = model.u_measuredSize;
  if (kept && kept->shorterSide == side && kept->name == model.displayNickname()) return {kept->width, kept->height};
  const ui::Size size = measureItemSize(model, badgeAllowance);
  kept = OVIMModel::MeasuredSize{side, model.displayNickname(), size.width, size.height};
  return size;
}

// Tag line ----------------------------------------------------------------------------------

void OVLiveStreamingChatroomTagCollectionViewCell::qrn_onInitViews() {
  OVLiveStreamingChatroomBaseCollectionViewCell::qrn_onInitViews();
  levelImageV = firstBadge();
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(levelImageV, ui::LayoutAttribute::Right)).offset(5);
    make.centerY().equalTo(levelImageV);
  });
}

void OVLiveStreamingChatroomTagCollectionViewCell::fillBadges(const OVIMModel& model) {
  const auto name = model.levelImageName();
  levelImageV->setImage(name ? ui::Image::named(*name) : nullptr);
}

ui::Size OVLiveStreamingChatroomTagCollectionViewCell::itemSizeWithModel(const std::shared_ptr<OVIMModel>& model) {
  return itemSizeFor(model, kBadgeAllowance);
}

// Tag-and-master line -----------------------------------------------------------------------

void OVLiveStreamingChatroomTagAndMasterCollectionViewCell::qrn_onInitViews() {
  OVLiveStreamingChatroomBaseCollectionViewCell::qrn_onInitViews();
  tagImageView = firstBadge();
  tagImageView->setClipsToBounds(true);
  masterImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_genius_status_highlighted"));
  contentView()->addSubview(masterImageView);
  ui::makeConstraints(*masterImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{25, 15});
    make.left().equalTo(ui::anchor(tagImageView, ui::LayoutAttribute::Right)).offset(5);
    make.centerY().equalTo(tagImageView);
  });
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(masterImageView, ui::LayoutAttribute::Right)).offset(5);
    make.top().equalTo(contentView()).offset(8);
  });
}

void OVLiveStreamingChatroomTagAndMasterCollectionViewCell::fillBadges(const OVIMModel& model) {
  const auto name = model.levelImageName();
  tagImageView->setImage(name ? ui::Image::named(*name) : nullptr);
}

ui::Size OVLiveStreamingChatroomTagAndMasterCollectionViewCell::itemSizeWithModel(const std::shared_ptr<OVIMModel>& model) {
  return itemSizeFor(model, kBadgeAllowance);
}

// Normal line -------------------------------------------------------------------------------

void OVLiveStreamingChatroomNormalCollectionViewCell::qrn_onInitViews() {
  OVLiveStreamingChatroomBaseCollectionViewCell::qrn_onInitViews();
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView());
    make.top().equalTo(contentView()).offset(8);
  });
}

ui::Size OVLiveStreamingChatroomNormalCollectionViewCell::itemSizeWithModel(const std::shared_ptr<OVIMModel>& model) {
  return itemSizeFor(model, kBadgeAllowance);
}
