#include "COMMON/POPUP/OVPopup.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/NETWORK/OVAccountRestrictedNotice.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Text/TextLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

namespace {

constexpr double kButtonHeight = 50;
constexpr double kMinTextHeight = 74;
constexpr double kMaxTextHeight = 300;

ui::TextAlignment alignmentOf(int64_t align) {
  switch (align) {
    case 0: return ui::TextAlignment::Left;
    case 2: return ui::TextAlignment::Right;
    default: return ui::TextAlignment::Center;
  }
}

}  // namespace

std::shared_ptr<ZUDAlertAction> ZUDAlertAction::actionWithTitle(std::string title, std::uint64_t type,
                                                                std::function<void()> block) {
  auto action = std::make_shared<ZUDAlertAction>();
  action->title_ = std::move(title);
  action->type_ = type;
  action->block_ = std::move(block);
  return action;
}

std::shared_ptr<OVPopup> OVPopup::viewWithTitle(std::optional<std::string> title, std::string content,
                                                Actions actions) {
  return viewWithTitle(std::move(title), std::move(content), std::nullopt, 1, std::move(actions));
}

std::shared_ptr<OVPopup> OVPopup::viewWithTitle(std::optional<std::string> title, std::string content,
                                                int64_t contentAlign, Actions actions) {
  return viewWithTitle(std::move(title), std::move(content), std::nullopt, contentAlign, std::move(actions));
}

std::shared_ptr<OVPopup> OVPopup::viewWithTitle(std::optional<std::string> title, std::string content,
                                                std::optional<std::string> importantText, int64_t contentAlign,
                                                Actions actions) {
  auto popup = std::make_shared<OVPopup>();
  popup->initWithTitle(std::move(title), std::move(content), std::move(importantText), contentAlign,
                       std::move(actions));
  return popup;
}

void OVPopup::initWithTitle(std::optional<std::string> title, std::string content,
                            std::optional<std::string> importantText, int64_t contentAlign, Actions actions) {
  initWithFrame({});
  title_ = std::move(title);
  content_ = std::move(content);
  importantText_ = std::move(importantText);
  contentAlign_ = contentAlign;
  actions_ = std::move(actions);
  p_setupViews();
}

double OVPopup::widthAdaptePercent() const { return ovpopup::alertWidthPercent(shorterScreenSide()); }

void OVPopup::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double s = shorterScreenSide();
  const double width = frame().width();
  ovpopup::styleAlertCard(*this);

  double top = 25;
  if (title_ && !title_->empty()) {
    titleLabel_ = labelWithText(*title_, ui::Font::systemFont(18, ui::FontWeight::Semibold), theme.titleColor_new,
                                ui::TextAlignment::Center);
    titleLabel_->setNumberOfLines(0);
    const double titleWidth = std::max(0.0, width - 2 * theme.xPadding);
    const double titleHeight = ovpopup::textHeight(*title_, titleLabel_->font(), titleWidth);
    titleLabel_->setFrame({{(width - titleWidth) / 2, 25}, {titleWidth, titleHeight}});
    addSubview(titleLabel_);
    top = titleLabel_->frame().maxY() + 18;
  }

  // The body: 13-point text with line spacing 3; the important part, once, in red alone.
  ui::TextAttributes body;
  body.font = ui::Font::systemFont(13);
  body.paragraphStyle = ui::ParagraphStyle{alignmentOf(contentAlign_), 3, ui::LineBreakMode::WordWrap};
  ui::AttributedString text(content_, body);
  if (importantText_ && !importantText_->empty()) {
    if (auto at = content_.find(*importantText_); at != std::string::npos) {
      ui::TextAttributes red;
      red.foregroundColor = ui::Color::rgba(1, 0, 0);
      text.setAttributes({at, importantText_->size()}, red);
    }
  }
  contentLabel_ = labelWithText("", ui::Font::systemFont(15), theme.subTitleColor_new, alignmentOf(contentAlign_));
  contentLabel_->setNumberOfLines(0);
  contentLabel_->setAttributedText(text);
  const double textWidth = s - 100;
  const double h = ovpopup::textHeight(text, contentLabel_->font(), textWidth) + 1;
  contentLabel_->setFrame({{0, 0}, {textWidth, std::max(h, kMinTextHeight)}});

  listView_ = std::make_shared<ui::TableView>();
  listView_->setShowsVerticalScrollIndicator(false);
  listView_->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  listView_->setBackgroundColor(ui::Color::clear());
  listView_->setScrollEnabled(h > kMaxTextHeight);
  listView_->setFrame({{(width - textWidth) / 2, top}, {textWidth, std::min(std::max(h, kMinTextHeight), kMaxTextHeight)}});
  listView_->setTableHeaderView(contentLabel_);
  addSubview(listView_);

  double bottom = listView_->View::frame().maxY() + 20;
  if (!actions_.empty()) {
    separator_ = ovpopup::hairline({{0, listView_->View::frame().maxY() + 18}, {width, theme.separatorHeight}});
    addSubview(separator_);
    sideBySide_ = false;
    if (actions_.size() == 2) {
      const double limit = (s * widthAdaptePercent() - 40) / 2;
      const ui::Font font = ui::Font::systemFont(14);
      auto fits = [&](const std::shared_ptr<ZUDAlertAction>& a) {
        return ui::TextLayout::measure(ui::AttributedString(a->title()), {font, {}, {}, {}, 1}, -1).width + 1 <= limit;
      };
      sideBySide_ = fits(actions_[0]) && fits(actions_[1]);
    }
    if (sideBySide_) {
      p_setupHorizontalActions(separator_);
    } else {
      p_setupVerticalActions(separator_);
    }
    bottom = buttons_.back()->frame().maxY();
  }
  ui::Rect f = frame();
  f.size.height = bottom;
  setFrame(f);
}

void OVPopup::p_setupHorizontalActions(const ui::ViewPtr& line) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = frame().width();
  const double top = line->frame().maxY();
  for (size_t i = 0; i < actions_.size(); ++i) {
    auto button = buttonForAction(actions_[i]);
    button->setFrame({{i * width / 2, top}, {width / 2, kButtonHeight}});
    addSubview(button);
    buttons_.push_back(button);
  }
  auto divider = ovpopup::hairline({{(width - theme.separatorHeight) / 2, top}, {theme.separatorHeight, kButtonHeight}});
  addSubview(divider);
  dividers_.push_back(divider);
}

void OVPopup::p_setupVerticalActions(const ui::ViewPtr& line) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  std::stable_partition(actions_.begin(), actions_.end(), [](const auto& a) { return a->type() != 0; });
  const double width = frame().width();
  double top = line->frame().maxY();
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (i > 0) {
      auto divider = ovpopup::hairline({{theme.xPadding, top}, {width - 2 * theme.xPadding, theme.separatorHeight}});
      addSubview(divider);
      dividers_.push_back(divider);
      top = divider->frame().maxY();
    }
    auto button = buttonForAction(actions_[i]);
    button->setFrame({{0, top}, {width, kButtonHeight}});
    addSubview(button);
    buttons_.push_back(button);
    top = button->frame().maxY();
  }
}

std::shared_ptr<ui::Button> OVPopup::buttonForAction(const std::shared_ptr<ZUDAlertAction>& action) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const bool primary = action->type() != 0;
  auto weak = foundation::weakSelf(this);
  auto button = ov_buttonInitWithTitle(action->title(), primary ? theme.titleColor : theme.subTitleColor_new,
                                       ui::Font::systemFont(15, ui::FontWeight::Semibold),
                                       [weak, action](ui::Button&) {
                                         if (auto self = weak.lock()) self->ov_dismissPopup([action] { action->press(); });
                                       });
  button->setBackgroundColor(primary ? ovpopup::hexColor("ECF0FA") : theme.backgroundColor);
  return button;
}

// The network tells of a restricted account through OVAccountRestrictedNotice; this popup answers it.
namespace {

[[maybe_unused]] const bool kAccountRestrictedAnswered = [] {
  OVAccountRestrictedNotice::registerShow([] {
    auto service = ZUDAlertAction::actionWithTitle(OVLocalizedString("Setting_Service_Title"), 1, [] {
      OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/service"), nullptr);
    });
    auto cancel = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr);
    auto popup = OVPopup::viewWithTitle(OVLocalizedString("Account_Restricted"),
                                        OVLocalizedString("Account_Restricted_Desc"), {service, cancel});
    popup->ov_showAlertPopupOn(OVCommon::currentViewController());
  });
  return true;
}();

}  // namespace
