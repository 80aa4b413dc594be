#include "CHAT/VW/GROUP/OVIMTeamMemberInfoCell.h"

#include "CATEGORY/NSString+Mask.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVIMPrivateSetInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/AttributedString.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

using A = ui::LayoutAttribute;

std::string memberCardLine(const std::string& label, const std::string& value) {
  return label + ": " + advisoryIsolated(value);
}

}  // namespace

OV_REGISTER_TABLE_CELL(OVIMTeamMemberInfoNormalCell);
OV_REGISTER_TABLE_CELL(OVIMTeamMemberInfoCell);

void OVIMTeamMemberInfoNormalCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  contentView()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  avatarImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatarImageView->setCornerRadius(32);
  avatarImageView->setClipsToBounds(true);
  avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  nameLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold),
                            OVApplicationThemeManager::sharedManager().titleColor_new, ui::TextAlignment::Left);
  nameLabel->setNumberOfLines(2);
  container->addSubview(avatarImageView);
  container->addSubview(nameLabel);
  ui::makeConstraints(*avatarImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{64, 64});
    m.left().top().equalTo(15);
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(avatarImageView, A::Right)).offset(15);
    m.right().lessThanOrEqualTo(-15);
    m.centerY().equalTo(ui::anchor(avatarImageView, A::CenterY));
  });
}

void OVIMTeamMemberInfoNormalCell::setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m) {
  model = std::move(m);
  if (model) p_showPerson(model->profilePhoto, model->remark, model->nickname);
}

void OVIMTeamMemberInfoNormalCell::p_showPerson(const std::string& profilePhoto, const std::string& remark,
                                                const std::string& nickname) {
  ov_setImageWithURL(avatarImageView, profilePhoto, ui::Image::named("icon_avatar_default"));
  if (remark.empty()) {
    nameLabel->setAttributedText(std::nullopt);
    nameLabel->setText(nickname);
    return;
  }
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 4;
  ui::TextAttributes first;
  first.font = ui::Font::systemFont(16, ui::FontWeight::Semibold);
  first.foregroundColor = OVApplicationThemeManager::sharedManager().titleColor_new;
  first.paragraphStyle = paragraph;
  ui::TextAttributes second;
  second.font = ui::Font::systemFont(14);
  second.foregroundColor = colorWithHexStringOrClear("63686F");
  second.paragraphStyle = paragraph;
  ui::AttributedString text(remark, first);
  text.append("\n" + memberCardLine(OVLocalizedString("Me_Edit_UserName"), nickname), second);
  nameLabel->setAttributedText(text);
}

void OVIMTeamMemberInfoCell::qrn_onInitViews() {
  OVIMTeamMemberInfoNormalCell::qrn_onInitViews();
  seperator = std::make_shared<ui::View>();
  seperator->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  container->addSubview(seperator);
  ui::makeConstraints(*seperator, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(nameLabel, A::Left));
    m.right().equalTo(-15);
    m.height().equalTo(0.5);
    m.bottom().equalTo(ui::anchor(avatarImageView, A::Bottom)).offset(-5);
  });
  ui::remakeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(avatarImageView, A::Right)).offset(15);
    m.right().lessThanOrEqualTo(-15);
    m.centerY().equalTo(ui::anchor(avatarImageView, A::CenterY)).offset(-3);
  });
  const ui::Color grey = colorWithHexStringOrClear("63686F");
  ui::ViewPtr above = seperator;
  double gap = 8;
  for (auto* label : {&realNameLabel, &phoneLabel, &userIdLabel}) {
    *label = labelWithText("", ui::Font::systemFont(14), grey, ui::TextAlignment::Left);
    (*label)->setLineBreakMode(ui::LineBreakMode::TruncateTail);
    container->addSubview(*label);
    ui::makeConstraints(**label, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(ui::anchor(seperator, A::Left));
      m.width().equalTo(ui::anchor(seperator, A::Width));
      m.height().equalTo(18);
      m.top().equalTo(ui::anchor(above, A::Bottom)).offset(gap);
    });
    above = *label;
    gap = 4;
  }
}

void OVIMTeamMemberInfoCell::setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m) {
  OVIMTeamMemberInfoNormalCell::setModel(m);
  if (m) p_showDetails(m->name, m->mobile, m->userId);
}

void OVIMTeamMemberInfoCell::setPrivateModel(std::shared_ptr<OVIMPrivateSetInfoModel> m) {
  privateModel = std::move(m);
  if (!privateModel) return;
  p_showPerson(privateModel->profilePhoto, privateModel->remark, privateModel->nickname);
  p_showDetails(privateModel->name, privateModel->mobile, privateModel->userId);
}

void OVIMTeamMemberInfoCell::p_showDetails(const std::string& name, const std::string& mobile, std::int64_t userId) {
  realNameLabel->setText(memberCardLine(OVLocalizedString("Open_Data_RealName"), name));
  // Another user's number: its last four only, whoever looks at the card.
  phoneLabel->setText(memberCardLine(OVLocalizedString("Service_Type_PHONE"), ov_maskedToLastFour(mobile)));
  userIdLabel->setText(memberCardLine("User ID", std::to_string(userId)));
}
