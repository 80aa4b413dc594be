#include "CHAT/VW/SEARCH/OVIMSearchResultCell.h"

#include "CATEGORY/NSString+Mask.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

using A = ui::LayoutAttribute;

bool searchContains(const std::string& text, const std::string& keywords) {
  return !keywords.empty() && text.find(keywords) != std::string::npos;
}

}  // namespace

OV_REGISTER_TABLE_CELL(OVIMSearchResultCell);

ui::AttributedString ov_searchHighlighted(std::string_view text, std::string_view keywords,
                                          const ui::TextAttributes& style) {
  ui::AttributedString out(text, style);
  if (keywords.empty()) return out;
  ui::TextAttributes marked = style;
  marked.foregroundColor = OVApplicationThemeManager::sharedManager().mainTextColor;
  changeAllWithText(out, keywords, marked);
  return out;
}

void OVIMSearchResultCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  contentView()->setBackgroundColor(colorWithHexStringOrClear("EFEFEF"));
  auto& theme = OVApplicationThemeManager::sharedManager();
  iconImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  iconImageView->setCornerRadius(24);
  iconImageView->setClipsToBounds(true);
  iconImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  titleLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Left);
  subtitleLabel = labelWithText("", ui::Font::systemFont(14), theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
  for (const auto& label : {titleLabel, subtitleLabel}) label->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  container->addSubview(iconImageView);
  container->addSubview(titleLabel);
  container->addSubview(subtitleLabel);
  ui::makeConstraints(*iconImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{48, 48});
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(iconImageView, A::Right)).offset(10);
    m.right().lessThanOrEqualTo(-15);
    m.top().equalTo(ui::anchor(iconImageView, A::Top)).offset(4);
    m.height().equalTo(20);
  });
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel, A::Left));
    m.right().lessThanOrEqualTo(-15);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(2);
    m.height().equalTo(18);
  });
}

ui::TextAttributes OVIMSearchResultCell::titleStyle() const {
  ui::TextAttributes a;
  a.font = ui::Font::systemFont(16, ui::FontWeight::Semibold);
  a.foregroundColor = OVApplicationThemeManager::sharedManager().titleColor_new;
  return a;
}

ui::TextAttributes OVIMSearchResultCell::subtitleStyle() const {
  ui::TextAttributes a;
  a.font = ui::Font::systemFont(14);
  a.foregroundColor = OVApplicationThemeManager::sharedManager().subTitleColor_new_lighter;
  return a;
}

void OVIMSearchResultCell::p_show(const std::string& photo, ui::AttributedString title, ui::AttributedString subtitle) {
  ov_setImageWithURL(iconImageView, photo, ui::Image::named("icon_avatar_default"));
  titleLabel->setAttributedText(std::move(title));
  subtitleLabel->setAttributedText(std::move(subtitle));
}

void OVIMSearchResultCell::setModel(std::shared_ptr<OVIMSearchListModel> m) {
  model = std::move(m);
  if (!model) return;
  const auto t = titleStyle(), s = subtitleStyle();
  ui::AttributedString title;
  if (!model->remarkName.empty()) {
    // Each name in an isolate, so a right-to-left mark in one cannot swap the brackets.
    const std::string open(kAdvisoryIsolateOpen), close(kAdvisoryIsolateClose);
    title = ui::AttributedString(open, t);
    title.append(ov_searchHighlighted(model->remarkName, keywords, t));
    title.append(close, t);
    if (!model->nickname.empty()) {
      title.append("(" + open, t);
      title.append(ov_searchHighlighted(model->nickname, keywords, t));
      title.append(close + ")", t);
    }
  } else if (!model->nickname.empty()) {
    title = ov_searchHighlighted(model->nickname, keywords, t);
  }
  const std::string id = std::to_string(model->imUserId);
  ui::AttributedString subtitle;
  // Another user's number shows its last four only, even when the query matched it whole.
  const std::string mobile = ov_maskedToLastFour(model->mobile);
  if (searchContains(model->mobile, keywords)) {
    subtitle = ui::AttributedString(ov_stringWithFormat("%@: ", {OVLocalizedString("Input_Phone_Title")}), s);
    subtitle.append(ov_searchHighlighted(mobile, keywords, s));
  } else if (searchContains(id, keywords)) {
    subtitle = ui::AttributedString("IM ID: ", s);
    subtitle.append(ov_searchHighlighted(id, keywords, s));
  } else {
    subtitle = ui::AttributedString(ov_stringWithFormat("%@: ", {OVLocalizedString("Open_Data_Mobile")}) + advisoryIsolated(mobile), s);
  }
  p_show(model->profilePhoto, std::move(title), std::move(subtitle));
}

void OVIMSearchResultCell::setGroupModel(std::shared_ptr<OVIMSearchGroupListModel> m) {
  groupModel = std::move(m);
  if (!groupModel) return;
  const auto t = titleStyle(), s = subtitleStyle();
  // Unlike a person's name, a group's name is marked only when it holds the query as typed.
  ui::AttributedString title = searchContains(groupModel->groupName, keywords)
                                   ? ov_searchHighlighted(groupModel->groupName, keywords, t)
                                   : ui::AttributedString(groupModel->groupName, t);
  const std::string id = std::to_string(groupModel->groupId);
  ui::AttributedString subtitle(ov_stringWithFormat(OVLocalizedString("Chat_Group_ID"), {""}), s);
  subtitle.append(searchContains(id, keywords) ? ov_searchHighlighted(id, keywords, s) : ui::AttributedString(id, s));
  p_show(groupModel->groupProfilePhoto, std::move(title), std::move(subtitle));
}

void OVIMSearchResultCell::setHistoryModel(std::shared_ptr<OVIMSearchHistoryListModel> m) {
  historyModel = std::move(m);
  if (!historyModel) return;
  const auto s = subtitleStyle();
  ui::AttributedString subtitle =
      historyModel->count == 1
          ? ov_searchHighlighted(historyModel->content, keywords, s)
          : ui::AttributedString(
                ov_stringWithFormat(OVLocalizedString("Chat_Search_Histroy"), {std::to_string(historyModel->count)}), s);
  p_show(historyModel->profilePhoto, ui::AttributedString(historyModel->name, titleStyle()), std::move(subtitle));
}

void OVIMSearchResultCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> m) {
  dataModel = std::move(m);
  if (!dataModel) return;
  p_show(dataModel->imUserFromProfilePhoto, ui::AttributedString(dataModel->imUserFromNickname, titleStyle()),
         ov_searchHighlighted(dataModel->content, keywords, subtitleStyle()));
}
