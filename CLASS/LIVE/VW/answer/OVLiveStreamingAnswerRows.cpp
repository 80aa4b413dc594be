#include "LIVE/VW/answer/OVLiveStreamingAnswerRows.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+TextSize.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <limits>

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::max();

std::string headerText(const OVLiveStreamingAnswerModel& q) { return std::to_string(q.sort) + "." + q.questionName; }

std::string analysisText(const OVLiveStreamingAnswerModel& q) {
  return ov_stringWithFormat("%@: %@\n%@: %@", {OVLocalizedString("Living_Answer_Answer"), q.answer,
                                                 OVLocalizedString("Living_Answer_Explanation"), q.analyze});
}

}  // namespace

void OVLiveStreamingAnswerCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = contentView();
  box->setBackgroundColor(theme.backgroundColor_new);
  card = std::make_shared<ui::View>();
  card->setCornerRadius(6);
  box->addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(box).offset(12);
    make.right().equalTo(box).offset(-12);
    make.top().equalTo(box).offset(4);
    make.bottom().equalTo(box).offset(-4);
    make.height().greaterThanOrEqualTo(38);
  });
  optionLabel = std::make_shared<ui::Label>();
  optionLabel->setFont(ui::Font::systemFont(15));
  optionLabel->setTextColor(theme.titleColor_new);
  optionLabel->setNumberOfLines(0);
  markImageView = std::make_shared<ui::ImageView>();
  card->addSubview(optionLabel);
  card->addSubview(markImageView);
  auto inner = card;
  ui::makeConstraints(*markImageView, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(inner).offset(-12);
    make.centerY().equalTo(inner);
    make.size().equalTo(ui::Size{18, 18});
  });
  ui::makeConstraints(*optionLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(inner).offset(12);
    make.right().equalTo(inner).offset(-40);
    make.top().equalTo(inner).offset(10);
    make.bottom().equalTo(inner).offset(-10);
  });
}

void OVLiveStreamingAnswerCell::handle(const OVLiveStreamingAnswerModel& question,
                                       const OVLiveStreamingAnswerOptionModel& option, std::uint64_t type) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  optionLabel->setText(option.option + ". " + option.content);
  ui::Color background = theme.backgroundColor;
  std::string mark;
  if (type == 0 && !question.userAnswer.empty() && option.option == question.userAnswer) {
    background = ui::Color::hexOr("F3F7FF", background);
    mark = "icon_answer_selected";
  } else if (type == 2 && option.option == question.answer) {
    background = ui::Color::hexOr("F3F7FF", background);
    mark = "icon_answer_complete";
  } else if (type == 2 && !question.userAnswer.empty() && option.option == question.userAnswer) {
    background = ui::Color::hexOr("FFE8E8", background);
    mark = "icon_answer_error";
  }
  card->setBackgroundColor(background);
  markImageView->setImage(mark.empty() ? nullptr : ui::Image::named(mark));
}

double OVLiveStreamingAnswerSectionHeader::viewHeightWithModel(const OVLiveStreamingAnswerModel& question) {
  const double width = ui::Screen::mainScreen().shorterSide() - 54;
  const double text =
      boundingRectWithfont(headerText(question), ui::Font::systemFont(17, ui::FontWeight::Medium), {width, kUnlimited}).height;
  return text + 45 + OVApplicationThemeManager::sharedManager().separatorHeight;
}

void OVLiveStreamingAnswerSectionHeader::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = contentView();
  box->setBackgroundColor(theme.backgroundColor_new);
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setNumberOfLines(0);
  box->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(box).offset(27);
    make.right().equalTo(box).offset(-27);
    make.top().equalTo(box).offset(24);
  });
}

void OVLiveStreamingAnswerSectionHeader::setModel(const OVLiveStreamingAnswerModel& question) {
  titleLabel->setText(headerText(question));
}

double OVLiveStreamingAnswerAnalysisSectionFooter::viewHeightWithModel(const OVLiveStreamingAnswerModel& question) {
  const double width = ui::Screen::mainScreen().shorterSide() - 78;
  return boundingRectWithfont(analysisText(question), ui::Font::systemFont(14), {width, kUnlimited}).height + 49;
}

void OVLiveStreamingAnswerAnalysisSectionFooter::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto box = contentView();
  box->setBackgroundColor(theme.backgroundColor_new);
  auto panel = std::make_shared<ui::View>();
  panel->setBackgroundColor(ui::Color::hexOr("EEF2FF", theme.backgroundColor));
  panel->setCornerRadius(6);
  box->addSubview(panel);
  ui::makeConstraints(*panel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(box).offset(24);
    make.right().equalTo(box).offset(-24);
    make.top().equalTo(box).offset(8);
    make.bottom().equalTo(box).offset(-20);
  });
  analysisLabel = std::make_shared<ui::Label>();
  analysisLabel->setFont(ui::Font::systemFont(14));
  analysisLabel->setTextColor(theme.subTitleColor_new);
  analysisLabel->setNumberOfLines(0);
  panel->addSubview(analysisLabel);
  ui::makeConstraints(*analysisLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(panel).offset(15);
    make.right().equalTo(panel).offset(-15);
    make.top().equalTo(panel).offset(10);
  });
}

void OVLiveStreamingAnswerAnalysisSectionFooter::setModel(const OVLiveStreamingAnswerModel& question) {
  analysisLabel->setText(analysisText(question));
}
