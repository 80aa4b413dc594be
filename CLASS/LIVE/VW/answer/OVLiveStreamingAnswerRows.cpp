#include "LIVE/VW/answer/OVLiveStreamingAnswerRows.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+TextSize.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/ColorContrast.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <limits>

namespace {

constexpr double kUnlimited = std::numeric_limits<double>::max();
constexpr double kCardInset = 12, kCornerRadius = 8, kAnswerRowHeight = 46;

std::string headerText(const OVLiveStreamingAnswerModel& q) {
  return ov_stringWithFormat("%@. %@", {std::to_string(q.sort), advisoryIsolated(q.questionName)});
}

std::string analysisText(const OVLiveStreamingAnswerModel& q) {
  return ov_stringWithFormat("%@: %@\n%@: %@", {OVLocalizedString("Living_Answer_Answer"), advisoryIsolated(q.answer),
                                                 OVLocalizedString("Living_Answer_Explanation"), advisoryIsolated(q.analyze)});
}

// The card's part in one piece: the theme's card colour inset 12 on both sides.
ui::ViewPtr cardPart(const ui::ViewPtr& box, double top, uint8_t rounded) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  box->setBackgroundColor(theme.backgroundColor_new);
  auto part = std::make_shared<ui::View>();
  part->setBackgroundColor(theme.backgroundColor);
  if (rounded) {
    part->setCornerRadius(kCornerRadius);
    part->setMaskedCorners(rounded);
  }
  box->addSubview(part);
  ui::makeConstraints(*part, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(box).offset(kCardInset);
    make.right().equalTo(box).offset(-kCardInset);
    make.top().equalTo(box).offset(top);
    make.bottom().equalTo(box);
  });
  return part;
}

}  // namespace

OVLiveStreamingAnswerMark OVLiveStreamingAnswerMarkFor(const OVLiveStreamingAnswerModel& question,
                                                       const OVLiveStreamingAnswerOptionModel& option, std::uint64_t type) {
  if (type == 1) return {};
  if (type == 0) return option.option == question.userAnswer ? OVLiveStreamingAnswerMark{"F3F7FF", "icon_answer_selected"}
                                                             : OVLiveStreamingAnswerMark{};
  if (option.option == question.answer) return {"F3F7FF", "icon_answer_complete"};
  if (option.option == question.userAnswer) return {"FFE8E8", "icon_answer_error"};
  return {};
}

void OVLiveStreamingAnswerCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  container = cardPart(contentView(), 0, 0);
  auto card = container;
  optionLabel = std::make_shared<ui::Label>();
  optionLabel->setFont(ui::Font::systemFont(15));
  optionLabel->setTextColor(theme.subTitleColor_new);
  optionLabel->setTextAlignment(ui::TextAlignment::Center);
  optionLabel->setCornerRadius(10);
  optionLabel->setBorderColor(ui::Color::hexOr("979797", theme.subTitleColor_new));
  optionLabel->setBorderWidth(theme.separatorHeight);
  statusImageView = std::make_shared<ui::ImageView>();
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(16));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setNumberOfLines(0);
  card->addSubview(optionLabel);
  card->addSubview(statusImageView);
  card->addSubview(titleLabel);
  ui::makeConstraints(*optionLabel, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{20, 20});
    make.left().equalTo(card).offset(15);
    make.top().equalTo(card).offset(13);
  });
  auto badge = optionLabel;
  ui::makeConstraints(*statusImageView, [&](ui::ConstraintMaker& make) { make.edges().equalTo(badge); });
  // A one-line option is 46 high; each further line adds one line height.
  const double margin = (kAnswerRowHeight - ui::Font::systemFont(16).lineHeight()) / 2;
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(badge, ui::LayoutAttribute::Right)).offset(8);
    make.right().equalTo(card).offset(-15);
    make.top().equalTo(card).offset(margin);
    make.bottom().equalTo(card).offset(-margin);
  });
}

void OVLiveStreamingAnswerCell::handle(const OVLiveStreamingAnswerModel& question,
                                       const OVLiveStreamingAnswerOptionModel& option, std::uint64_t type) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  optionLabel->setText(option.option);
  titleLabel->setText(option.content);
  const auto mark = OVLiveStreamingAnswerMarkFor(question, option, type);
  container->setBackgroundColor(mark.background.empty() ? theme.backgroundColor
                                                        : ui::Color::hexOr(mark.background, theme.backgroundColor));
  optionLabel->setHidden(!mark.picture.empty());
  statusImageView->setHidden(mark.picture.empty());
  statusImageView->setImage(mark.picture.empty() ? nullptr : ui::Image::named(mark.picture));
}

double OVLiveStreamingAnswerSectionHeader::viewHeightWithModel(const OVLiveStreamingAnswerModel& question) {
  const double width = ui::Screen::mainScreen().shorterSide() - 54;
  const double text =
      boundingRectWithfont(headerText(question), ui::Font::systemFont(17, ui::FontWeight::Semibold), {width, kUnlimited})
          .height;
  return 27 + (text + 1) + 16 + OVApplicationThemeManager::sharedManager().separatorHeight;
}

void OVLiveStreamingAnswerSectionHeader::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  container = cardPart(contentView(), 12, ui::CornerTopLeft | ui::CornerTopRight);
  auto card = container;
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setNumberOfLines(0);
  card->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(15);
    make.right().equalTo(card).offset(-15);
    make.top().equalTo(card).offset(15);
  });
  line = std::make_shared<ui::View>();
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  card->addSubview(line);
  auto title = titleLabel;
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(title);
    make.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(8);
    make.height().equalTo(theme.separatorHeight);
  });
}

void OVLiveStreamingAnswerSectionHeader::setModel(const OVLiveStreamingAnswerModel& question) {
  model = question;
  titleLabel->setText(headerText(question));
}

void OVLiveStreamingAnswerSectionFooter::p_setupViews() {
  container = cardPart(contentView(), 0, ui::CornerBottomLeft | ui::CornerBottomRight);
}

double OVLiveStreamingAnswerAnalysisSectionFooter::viewHeightWithModel(const OVLiveStreamingAnswerModel& question) {
  const double width = ui::Screen::mainScreen().shorterSide() - 78;
  return boundingRectWithfont(analysisText(question), ui::Font::systemFont(14), {width, kUnlimited}).height + 1 + 24 + 24;
}

void OVLiveStreamingAnswerAnalysisSectionFooter::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  container = cardPart(contentView(), 0, 0);
  auto card = container;
  const ui::Color box = ui::Color::hexOr("E5E4E9", theme.backgroundColor);
  // The grey body text darkened until it reads on the grey box.
  analysisLabel = OVEdgeLabel::ov_createEdgeLabelWith(ui::EdgeInsets{12, 12, 12, 12}, "",
                                                      ui::darkenedToContrast(theme.subTitleColor_new, box, ui::kTextContrast),
                                                      ui::Font::systemFont(14), ui::TextAlignment::Left);
  analysisLabel->setNumberOfLines(0);
  analysisLabel->setBackgroundColor(box);
  analysisLabel->setCornerRadius(4);
  analysisLabel->setClipsToBounds(true);
  card->addSubview(analysisLabel);
  ui::makeConstraints(*analysisLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(card).offset(15);
    make.right().equalTo(card).offset(-15);
    make.top().equalTo(card).offset(12);
    make.bottom().equalTo(card).offset(-12);
  });
}

void OVLiveStreamingAnswerAnalysisSectionFooter::setModel(const OVLiveStreamingAnswerModel& question) {
  model = question;
  analysisLabel->setText(analysisText(question));
}
