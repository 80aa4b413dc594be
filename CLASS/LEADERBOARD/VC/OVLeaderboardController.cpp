#include "LEADERBOARD/VC/OVLeaderboardController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UIView+Snapshot.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextController.h"
#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextModel.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "LEADERBOARD/VC/OVMasterProfitRankController.h"
#include "LEADERBOARD/VC/OVMasterRankListController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/FORMVIEW/OVForm.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <cmath>

namespace {

double shorterSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

// A cell of the reward table: texts as they are, numbers as their decimal text, anything else empty.
std::string cellText(const boost::json::value* value) {
  if (!value) return {};
  if (value->is_string()) return std::string(value->get_string());
  if (value->is_int64()) return std::to_string(value->get_int64());
  if (value->is_uint64()) return std::to_string(value->get_uint64());
  if (value->is_double()) {
    std::string text = std::to_string(value->get_double());
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
  }
  return {};
}

ui::TextAttributes ruleAttributes(const ui::Font& font, const ui::Color& colour) {
  ui::TextAttributes attributes;
  attributes.font = font;
  attributes.foregroundColor = colour;
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  paragraph.alignment = ui::TextAlignment::Natural;
  attributes.paragraphStyle = paragraph;
  return attributes;
}

}  // namespace

void OVLeaderboardController::viewDidLoad() {
  OVApplicationCommonPagerViewController::viewDidLoad();
  p_setupViews();
  p_requestGeniusRules();
  p_requestProfitRules();
}

void OVLeaderboardController::handlePagerDatas() {
  titleArray = {OVLocalizedString("Home_Profit_Rank"), OVLocalizedString("Home_Genius_Rank")};
  profit = std::make_shared<OVMasterProfitRankController>();
  genius = std::make_shared<OVMasterRankListController>();
  genius->weakSuperVC = shared_from_this();
  chidleArray = {profit, genius};
}

void OVLeaderboardController::setupHeader() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = shorterSide(), h = QDLDeviceInfo::safeAreaTopAdapter(kHeaderHeight);
  header = std::make_shared<ui::View>(ui::Rect{{0, 0}, {w, h}});
  header->setBackgroundColor(theme.backgroundColor);

  auto picture = std::make_shared<ui::ImageView>(ui::Image::named("icon_rank_bg"));
  picture->setContentMode(ui::ContentMode::ScaleAspectFill);
  picture->setClipsToBounds(true);
  picture->setFrame(header->bounds());
  header->addSubview(picture);

  auto weak = foundation::weakSelf(this);
  backButton = std::make_shared<ui::Button>(ui::Rect{{0, QDLDeviceInfo::safeAreaTopAdapter(20)}, {44, 44}});
  backButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_back"), ui::Color::whiteColor()));
  backButton->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  ov_addActionWithClosure(*backButton, [weak] {
    if (auto self = weak.lock(); self && self->navigationController())
      self->navigationController()->popViewController(true);
  });
  header->addSubview(backButton);

  rulesButton = ov_buttonInitWithTitle(OVLocalizedString("Genius_Rules"), ui::Color::whiteColor(),
                                       ui::Font::systemFont(13, ui::FontWeight::Medium),
                                       [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->p_rulesAction();
                                       });
  rulesButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_in"), ui::Color::whiteColor()));
  rulesButton->sizeToFit();
  const double bw = rulesButton->frame().width() + 1;
  rulesButton->setFrame({{(w - bw) / 2, h - 10 - 17}, {bw, 17}});
  header->addSubview(rulesButton);
}

void OVLeaderboardController::p_rulesAction() {
  if (categoryView && categoryView->selectedIndex() != 0) p_geniusRulesAction();
  else p_profitRulesAction();
}

void OVLeaderboardController::p_setupViews() { p_setupPager(); }

void OVLeaderboardController::p_setupPager() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  categoryView->setFrame({{0, 0}, {shorterSide(), kTabBarHeight}});
  categoryView->titleSelectedColor = theme.titleColor;
  categoryView->setBackgroundColor(theme.backgroundColor);
  categoryView->collectionBackgroundColor = theme.backgroundColor;
  categoryView->cellWidth = ui::PagingTitleBar::kCellWidthShared;
  categoryView->indicator = ui::PagingTitleBar::Indicator{theme.titleColor, 22, 3, 5};
  if (line) line->setHidden(true);
  categoryView->reloadData();
  // The tab bar sits right under the header, which never scrolls away.
  view()->addSubview(header);
  pager->reloadData();
}

void OVLeaderboardController::viewDidLayoutSubviews() {
  OVApplicationCommonPagerViewController::viewDidLayoutSubviews();
  const ui::Rect bounds = view()->bounds();
  const double top = std::floor(header ? header->frame().height() : 0);
  const ui::Rect pages{{0, top}, {bounds.width(), std::max(0.0, bounds.height() - top)}};
  if (pager && pager->frame() != pages) pager->setFrame(pages);
  if (!titleAndImageArranged_ && rulesButton) {
    rulesButton->layoutIfNeeded();
    mx_horizontalCenterTitleAndImage(*rulesButton, 1);
    titleAndImageArranged_ = true;
  }
}

std::optional<ui::AttributedString> OVLeaderboardController::composeGeniusRules(
    const std::optional<boost::json::value>& result) {
  if (!result || !result->is_array()) return std::nullopt;
  return OVApplicationAttributeTextJoined(result->get_array());
}

std::optional<ui::AttributedString> OVLeaderboardController::composeProfitRules(
    const std::optional<boost::json::value>& result) {
  if (!result || !result->is_array()) return std::nullopt;
  auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString text;
  for (const auto& element : result->get_array()) {
    const auto* section = element.if_object();
    if (!section) continue;
    const auto* title = section->if_contains("title");
    const auto* content = section->if_contains("content");
    const bool isTable = title && title->is_string() && title->get_string() == "Table";
    if (isTable) {
      if (!content || !content->is_array() || content->get_array().empty()) continue;
      std::vector<std::vector<std::string>> rows;
      for (const auto& row : content->get_array()) {
        const auto* cells = row.if_object();
        rows.push_back({cellText(cells ? cells->if_contains("ranking") : nullptr),
                        cellText(cells ? cells->if_contains("reward") : nullptr)});
      }
      auto form = OVForm::initWithViewWidth(shorterSide() - 30, std::move(rows));
      auto image = mx_snapshot(*form);
      if (!image) continue;
      ui::TextAttachment attachment;
      attachment.image = image;
      attachment.bounds = {{0, 0}, form->frame().size};
      text.append(ui::AttributedString::withAttachment(attachment));
      continue;
    }
    const std::string heading = title && title->is_string() ? std::string(title->get_string()) : std::string();
    text.append(heading + "\n\n", ruleAttributes(ui::Font::systemFont(14), theme.titleColor_new));
    if (content && content->is_string())
      text.append(std::string(content->get_string()) + "\n\n",
                  ruleAttributes(ui::Font::systemFont(12), theme.subTitleColor_new));
  }
  return text;
}

void OVLeaderboardController::p_requestGeniusRules(std::function<void()> completion) {
  auto weak = foundation::weakSelf(this);
  OVFrontConfigManager::sharedManager().getResultWithType(
      kGeniusRulesType, [weak, completion](const std::optional<boost::json::value>& result) {
        if (auto self = weak.lock())
          if (auto composed = composeGeniusRules(result)) self->geniusAttr = std::move(composed);
        if (completion) completion();
      });
}

void OVLeaderboardController::p_requestProfitRules(std::function<void()> completion) {
  auto weak = foundation::weakSelf(this);
  OVFrontConfigManager::sharedManager().getResultWithType(
      kProfitRulesType, [weak, completion](const std::optional<boost::json::value>& result) {
        if (auto self = weak.lock())
          if (auto composed = composeProfitRules(result)) self->profitAttr = std::move(composed);
        if (completion) completion();
      });
}

void OVLeaderboardController::p_geniusRulesAction() {
  p_showRules(geniusAttr, &OVLeaderboardController::p_requestGeniusRules);
}

void OVLeaderboardController::p_profitRulesAction() {
  p_showRules(profitAttr, &OVLeaderboardController::p_requestProfitRules);
}

void OVLeaderboardController::p_showRules(std::optional<ui::AttributedString>& attr,
                                          void (OVLeaderboardController::*request)(std::function<void()>)) {
  auto push = [](OVLeaderboardController& self, const ui::AttributedString& rules) {
    auto page = OVApplicationAttributeTextController::initWithTitle(OVLocalizedString("Genius_Rules"), rules);
    page->setHidesBottomBarWhenPushed(true);
    if (auto nav = self.navigationController()) nav->pushViewController(page, true);
  };
  if (attr) {
    push(*this, *attr);
    return;
  }
  ov_showHUDLoading(view());
  // The tap keeps the screen until the answer.
  auto self = std::static_pointer_cast<OVLeaderboardController>(shared_from_this());
  auto* slot = &attr;
  (this->*request)([self, slot, push] {
    ov_dismissHUDLoading(self->view());
    if (*slot) push(*self, **slot);
  });
}
