#include "LIVE/VC/OVLiveStreamingAnswerViewController.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingAnswerResultViewController.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerRows.h"
#include "Media/VideoPlayerView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kBarHeight = 86;
// Between the list's end and the room's player floating over the window.
constexpr double kFloatingPlayerGap = 10;

const ui::Font& bandFont() {
  static const ui::Font font = ui::Font::systemFont(14, ui::FontWeight::Semibold);
  return font;
}

// Half of what a 32-point band leaves around one line of the band's font.
double bandInset() { return (32 - bandFont().lineHeight()) / 2; }

}  // namespace

std::vector<std::shared_ptr<OVLiveStreamingAnswerModel>> OVLiveStreamingAnswerViewController::questions() const {
  std::vector<std::shared_ptr<OVLiveStreamingAnswerModel>> list;
  for (const auto& m : dataSourceArray)
    if (auto q = std::dynamic_pointer_cast<OVLiveStreamingAnswerModel>(m)) list.push_back(q);
  return list;
}

void OVLiveStreamingAnswerViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Living_Answer_Title"));
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(46);
  table->setBackgroundColor(theme.backgroundColor_new);
  table->registerClass<OVLiveStreamingAnswerCell>(OVLiveStreamingAnswerCell::cellID());
  table->registerHeaderFooterClass<OVLiveStreamingAnswerSectionHeader>(OVLiveStreamingAnswerSectionHeader::viewID());
  table->registerHeaderFooterClass<OVLiveStreamingAnswerSectionFooter>(OVLiveStreamingAnswerSectionFooter::viewID());
  table->registerHeaderFooterClass<OVLiveStreamingAnswerAnalysisSectionFooter>(
      OVLiveStreamingAnswerAnalysisSectionFooter::viewID());
  table->setContentInset({0, 0, kBarHeight, 0});
  if (answerType != 2) {
    p_setupHeaderBand();
    p_setupBottomBar();
  }
  p_loadQuestions();
}

void OVLiveStreamingAnswerViewController::viewWillAppear(bool animated) {
  OVApplicationBaseTableViewController::viewWillAppear(animated);
  p_keepClearOfFloatingPlayer();
}

void OVLiveStreamingAnswerViewController::p_keepClearOfFloatingPlayer() {
  auto* window = ui::Application::sharedApplication().keyWindow();
  if (!window) return;
  std::optional<double> playerTop;
  for (const auto& v : window->subviews()) {
    auto player = std::dynamic_pointer_cast<media::VideoPlayerView>(v);
    if (player && !player->isHidden()) playerTop = std::min(playerTop.value_or(player->frame().minY()), player->frame().minY());
  }
  if (!playerTop) return;
  // The list ends above the player, so no question or choice lies under it; the band beside the
  // player is the list's colour, and the bottom bar no longer covers the list's end.
  const double reserve = std::max(kBarHeight, window->bounds().height() - *playerTop + kFloatingPlayerGap);
  auto root = view();
  auto table = tableView();
  root->setBackgroundColor(table->backgroundColor());
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(root);
    make.bottom().equalTo(root).offset(-reserve);
  });
  table->setContentInset({0, 0, 0, 0});
}

ui::AttributedString OVLiveStreamingAnswerViewController::bandText() const {
  auto& theme = OVApplicationThemeManager::sharedManager();
  ui::TextAttributes attributes;
  attributes.font = bandFont();
  attributes.foregroundColor = theme.mainTextColorOn(ui::Color::hexOr("EEF2FF", ui::Color::whiteColor()));
  if (answerType == 0) {
    const double v = bandInset();
    auto text = ui::AttributedString::withAttachment({ui::Image::named("icon_answer_coin"), {0, -(18 - v) / 2, 18, 18}});
    const std::string reward = ov_moneyText(listModel ? listModel->rewardCashBack : std::string(), "USD", "$0.00") + " " +
                               OVLocalizedString("Bonus_CashBack");
    // The popup runs this text on after a comma; here it opens the band, a space after the coin.
    std::string sentence = ov_stringWithFormat(OVLocalizedString("Living_Answer_All_Correct"), {reward});
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = char(sentence[0] - 'a' + 'A');
    text.append(" " + sentence, attributes);
    return text;
  }
  const std::string opening = ov_dateText(foundation::Date(answerTime / 1000), OVDateShown::time);
  attributes.paragraphStyle = ui::ParagraphStyle{.alignment = ui::TextAlignment::Center};
  ui::AttributedString text(opening + " " + OVLocalizedString("Living_Answer"), attributes);
  ov_appendChevron(text, *attributes.foregroundColor, bandFont());
  return text;
}

void OVLiveStreamingAnswerViewController::p_setupHeaderBand() {
  const double width = ui::Screen::mainScreen().shorterSide();
  const double v = bandInset();
  const ui::AttributedString text = bandText();
  ui::TextAttributes measure;
  measure.font = bandFont();
  const double textHeight = boundingSizeWithAttributes(text.string(), measure, {width - 30, std::numeric_limits<double>::max()},
                                                       StringDrawingUsesLineFragmentOrigin)
                                .height;
  auto band = std::make_shared<ui::View>(ui::Rect{0, 0, width, textHeight + 18 + v});
  band->setBackgroundColor(ui::Color::hexOr("EEF2FF", ui::Color::whiteColor()));
  bandLabel = std::make_shared<ui::Label>();
  bandLabel->setNumberOfLines(0);
  bandLabel->setAttributedText(text);
  bandLabel->setTextAlignment(answerType == 0 ? ui::TextAlignment::Left : ui::TextAlignment::Center);
  bandLabel->setFrame(ui::Rect{15, v, width - 30, band->frame().height() - 2 * v});
  band->addSubview(bandLabel);
  tableView()->setTableHeaderView(band);
}

void OVLiveStreamingAnswerViewController::p_setupBottomBar() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = view();
  auto bar = std::make_shared<ui::View>();
  bar->setBackgroundColor(theme.backgroundColor);
  root->addSubview(bar);
  ui::makeConstraints(*bar, [&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root);
    make.height().equalTo(kBarHeight);
  });
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  bar->addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(bar);
    make.height().equalTo(theme.separatorHeight);
  });
  const bool answering = answerType == 0;
  submitButton = plainStyle(OVLocalizedString(answering ? "Btn_Submit" : "Living_Answer_Keep_Watching"));
  submitButton->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  submitButton->setEnabled(!answering);
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*submitButton, ui::ControlEventTouchUpInside, [weak, answering](ui::Button&) {
    auto self = weak.lock();
    if (!self) return;
    if (answering) self->p_submit();
    else if (self->navigationController()) self->navigationController()->popViewController(true);
  });
  bar->addSubview(submitButton);
  ui::makeConstraints(*submitButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(bar).offset(25);
    make.right().equalTo(bar).offset(-25);
    make.top().equalTo(bar).offset(8);
    make.height().equalTo(44);
  });
}

void OVLiveStreamingAnswerViewController::p_loadQuestions() {
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::getQuestionListWithModelClass(
      OVModelClass::of<OVLiveStreamingAnswerModel>(), recordId, [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        self->handleResponseResult(response, [weak] {
          if (auto again = weak.lock()) again->p_loadQuestions();
        });
        self->p_updateSubmitButton();
      });
}

int64_t OVLiveStreamingAnswerViewController::numberOfSectionsInTableView(ui::TableView&) {
  return int64_t(questions().size());
}

int64_t OVLiveStreamingAnswerViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const auto list = questions();
  return section < int64_t(list.size()) ? int64_t(list[size_t(section)]->options.size()) : 0;
}

ui::TableViewCellPtr OVLiveStreamingAnswerViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                               const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVLiveStreamingAnswerCell>(
      table.dequeueReusableCellWithIdentifier(OVLiveStreamingAnswerCell::cellID(), path));
  const auto question = questions()[size_t(path.section)];
  cell->handle(*question, *question->options[size_t(path.row)], answerType);
  return cell;
}

ui::ViewPtr OVLiveStreamingAnswerViewController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  auto header = std::static_pointer_cast<OVLiveStreamingAnswerSectionHeader>(
      table.dequeueReusableHeaderFooterViewWithIdentifier(OVLiveStreamingAnswerSectionHeader::viewID()));
  header->setModel(*questions()[size_t(section)]);
  return header;
}

std::optional<double> OVLiveStreamingAnswerViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return OVLiveStreamingAnswerSectionHeader::viewHeightWithModel(*questions()[size_t(section)]);
}

bool OVLiveStreamingAnswerViewController::p_showsAnalysis(const OVLiveStreamingAnswerModel& question) const {
  return answerType == 2 && !question.analyze.empty();
}

ui::ViewPtr OVLiveStreamingAnswerViewController::viewForFooterInSection(ui::TableView& table, int64_t section) {
  const auto question = questions()[size_t(section)];
  if (!p_showsAnalysis(*question))
    return table.dequeueReusableHeaderFooterViewWithIdentifier(OVLiveStreamingAnswerSectionFooter::viewID());
  auto footer = std::static_pointer_cast<OVLiveStreamingAnswerAnalysisSectionFooter>(
      table.dequeueReusableHeaderFooterViewWithIdentifier(OVLiveStreamingAnswerAnalysisSectionFooter::viewID()));
  footer->setModel(*question);
  return footer;
}

std::optional<double> OVLiveStreamingAnswerViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  const auto question = questions()[size_t(section)];
  if (!p_showsAnalysis(*question)) return OVLiveStreamingAnswerSectionFooter::viewHeight();
  return OVLiveStreamingAnswerAnalysisSectionFooter::viewHeightWithModel(*question);
}

void OVLiveStreamingAnswerViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  if (answerType != 0) return;
  const auto question = questions()[size_t(path.section)];
  question->userAnswer = question->options[size_t(path.row)]->option;
  table.reloadSections({path.section});
  p_updateSubmitButton();
}

void OVLiveStreamingAnswerViewController::p_updateSubmitButton() {
  if (answerType != 0 || !submitButton) return;
  const auto list = questions();
  submitButton->setEnabled(!list.empty() && std::all_of(list.begin(), list.end(), [](const auto& q) {
                             return !q->userAnswer.empty();
                           }));
}

boost::json::array OVLiveStreamingAnswerViewController::answerList() const {
  boost::json::array list;
  for (const auto& q : questions())
    list.push_back(boost::json::object{{"questionId", std::to_string(q->id)}, {"chooseAnswer", q->userAnswer}});
  return list;
}

void OVLiveStreamingAnswerViewController::p_submit() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVLiveStreamingNetService::submitAnswerWithAnswerList(answerList(), recordId, [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (response.responseCode != 200) return;
    auto result = std::make_shared<OVLiveStreamingAnswerResultViewController>();
    result->recordId = self->recordId;
    if (const auto* data = response.responseData.if_object()) {
      if (const auto* cashback = data->if_contains("cashback"); cashback && cashback->is_number())
        result->cashback = cashback->to_number<double>();
      if (const auto* count = data->if_contains("trueCount"); count && count->is_number())
        result->trueCount = count->to_number<std::int64_t>();
    }
    auto* navigation = self->navigationController();
    if (!navigation) return;
    // The quiz leaves the stack, so going back from the result returns to the room.
    auto stack = navigation->viewControllers();
    std::erase(stack, std::static_pointer_cast<ui::ViewController>(self));
    stack.push_back(result);
    navigation->setViewControllers(std::move(stack), true);
  });
}

bool OVLiveStreamingAnswerViewController::navigationShouldPopOnBackButton() {
  if (answerType != 0) return true;
  auto weak = foundation::weakSelf(this);
  auto giveUp = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Giveup"), 0, [weak] {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
  auto stay = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Continue"), 1, nullptr);
  OVPopup::viewWithTitle(std::string(), OVLocalizedString("Living_Answer_Give_Up"), {giveUp, stay})
      ->ov_showAlertPopupOn(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  return false;
}
