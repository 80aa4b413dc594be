#include "CHAT/VC/OTHER/OVIMMessageTextViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/Font.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

constexpr double kTextInset = 16;
constexpr double kBarHeight = 48;
constexpr std::size_t kWordSearch = 120;  // bytes back from a page's end

}  // namespace

std::shared_ptr<OVIMMessageTextViewController> OVIMMessageTextViewController::withText(std::string text) {
  return std::shared_ptr<OVIMMessageTextViewController>(new OVIMMessageTextViewController(std::move(text)));
}

OVIMMessageTextViewController::OVIMMessageTextViewController(std::string text) : text_(std::move(text)) {
  std::string_view rest(text_);
  std::size_t at = 0;
  do {
    pageStarts_.push_back(at);
    std::size_t length = utf8HeadOf(rest, kPageCharacters).size();
    // A page ends after a space or a line break where one is near, so no word is cut in two.
    if (length < rest.size()) {
      const auto space = rest.substr(0, length).find_last_of(" \n");
      if (space != std::string_view::npos && length - space <= kWordSearch) length = space + 1;
    }
    at += length;
    rest.remove_prefix(length);
  } while (!rest.empty());
}

std::string OVIMMessageTextViewController::pageText(std::size_t index) const {
  index = std::min(index, pageCount() - 1);
  const std::size_t end = index + 1 < pageCount() ? pageStarts_[index + 1] : text_.size();
  return advisoryIsolated(std::string_view(text_).substr(pageStarts_[index], end - pageStarts_[index]));
}

void OVIMMessageTextViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Chat_Full_Text_Title"));
  view()->setBackgroundColor(theme.backgroundColor_new);

  scrollView = std::make_shared<ui::ScrollView>();
  textLabel = std::make_shared<ui::Label>();
  textLabel->setNumberOfLines(0);
  textLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
  textLabel->setFont(ui::Font::systemFont(16));
  textLabel->setTextColor(theme.titleColor_new);
  scrollView->addSubview(textLabel);
  view()->addSubview(scrollView);

  auto weak = foundation::weakSelf(this);
  const ui::Font arrows = ui::Font::systemFont(22);
  previousButton = ov_buttonInitWithTitle("\xE2\x80\xB9", theme.titleColor_new, arrows, [weak](ui::Button&) {
    if (auto me = weak.lock(); me && me->page_ > 0) me->showPage(me->page_ - 1);
  });
  nextButton = ov_buttonInitWithTitle("\xE2\x80\xBA", theme.titleColor_new, arrows, [weak](ui::Button&) {
    if (auto me = weak.lock()) me->showPage(me->page_ + 1);
  });
  pageLabel = std::make_shared<ui::Label>();
  pageLabel->setFont(ui::Font::systemFont(14));
  pageLabel->setTextColor(theme.subTitleColor);
  pageLabel->setTextAlignment(ui::TextAlignment::Center);
  for (const auto& v : {std::static_pointer_cast<ui::View>(previousButton), std::static_pointer_cast<ui::View>(pageLabel),
                        std::static_pointer_cast<ui::View>(nextButton)})
    view()->addSubview(v);

  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(0);
  ui::makeConstraints(*previousButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.bottom().equalTo(-bottom);
    m.width().equalTo(96);
    m.height().equalTo(kBarHeight);
  });
  ui::makeConstraints(*nextButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(0);
    m.bottom().equalTo(-bottom);
    m.width().equalTo(96);
    m.height().equalTo(kBarHeight);
  });
  ui::makeConstraints(*pageLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(previousButton, ui::LayoutAttribute::Right));
    m.right().equalTo(ui::anchor(nextButton, ui::LayoutAttribute::Left));
    m.centerY().equalTo(ui::anchor(previousButton, ui::LayoutAttribute::CenterY));
  });
  ui::makeConstraints(*scrollView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.top().equalTo(0);
    m.bottom().equalTo(ui::anchor(previousButton, ui::LayoutAttribute::Top));
  });
  showPage(0);
}

void OVIMMessageTextViewController::showPage(std::size_t index) {
  page_ = std::min(index, pageCount() - 1);
  if (!textLabel) return;
  textLabel->setText(pageText(page_));
  const double width = std::max(0.0, view()->bounds().size.width - 2 * kTextInset);
  const double height = textLabel->sizeThatFits({width, 0}).height;
  textLabel->setFrame({kTextInset, kTextInset, width, height});
  scrollView->setContentSize({view()->bounds().size.width, height + 2 * kTextInset});
  scrollView->setContentOffset({0, 0});
  pageLabel->setText(std::to_string(page_ + 1) + " / " + std::to_string(pageCount()));
  previousButton->setEnabled(page_ > 0);
  nextButton->setEnabled(page_ + 1 < pageCount());
  previousButton->setHidden(pageCount() == 1);
  nextButton->setHidden(pageCount() == 1);
  pageLabel->setHidden(pageCount() == 1);
}
