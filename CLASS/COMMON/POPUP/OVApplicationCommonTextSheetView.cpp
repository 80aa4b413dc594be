#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

std::shared_ptr<OVApplicationCommonTextSheetView> OVApplicationCommonTextSheetView::viewWithTitle(std::string title,
                                                                                                 std::string content) {
  return viewWithTitle(std::move(title), std::move(content), std::nullopt, nullptr);
}

std::shared_ptr<OVApplicationCommonTextSheetView> OVApplicationCommonTextSheetView::viewWithTitle(
    std::string title, std::string content, std::optional<std::string> buttonTitle, std::function<void()> buttonBlock) {
  auto sheet = std::make_shared<OVApplicationCommonTextSheetView>();
  sheet->initWithTitle(std::move(title), std::move(content), std::move(buttonTitle), std::move(buttonBlock));
  return sheet;
}

void OVApplicationCommonTextSheetView::initWithTitle(std::string t, std::string c, std::optional<std::string> b,
                                                     std::function<void()> buttonBlock) {
  initWithFrame({});
  title = std::move(t);
  content = std::move(c);
  buttonTitle = b && !b->empty() ? *b : OVLocalizedString("Btn_IKnow");
  block = std::move(buttonBlock);
  p_setupViews();
}

void OVApplicationCommonTextSheetView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double w = std::min(screen.width, screen.height);
  const double l = std::max(screen.width, screen.height);
  const double textWidth = w - 60;
  setBackgroundColor(theme.backgroundColor);

  titleLabel = labelWithText(title, ui::Font::systemFont(18, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Left);
  titleLabel->setNumberOfLines(1);
  const double titleHeight = titleLabel->sizeThatFits({textWidth, 1e6}).height;
  titleLabel->setFrame({{30, 30}, {textWidth, titleHeight}});
  addSubview(titleLabel);

  contentLabel = labelWithText(content, ui::Font::systemFont(14), theme.subTitleColor_new, ui::TextAlignment::Left);
  contentLabel->setNumberOfLines(0);
  const double h = ovpopup::textHeight(content, contentLabel->font(), textWidth) + 1;
  const double bodyTop = titleLabel->frame().maxY() + 20;
  double bodyBottom = 0;
  if (h <= l * 0.5) {
    contentLabel->setFrame({{30, bodyTop}, {textWidth, content.empty() ? 0 : h}});
    addSubview(contentLabel);
    bodyBottom = contentLabel->frame().maxY();
  } else {
    contentLabel->setFrame({{0, 0}, {textWidth, h}});
    scrollArea = std::make_shared<ui::TableView>(ui::Rect{{30, bodyTop}, {textWidth, l * 0.5}});
    scrollArea->setShowsVerticalScrollIndicator(false);
    scrollArea->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
    scrollArea->setBackgroundColor(ui::Color::clear());
    scrollArea->setTableHeaderView(contentLabel);
    addSubview(scrollArea);
    bodyBottom = scrollArea->View::frame().maxY();
  }

  auto weak = foundation::weakSelf(this);
  button = ov_buttonInitWithTitle(buttonTitle, theme.mainTextColor, ui::Font::systemFont(16, ui::FontWeight::Semibold),
                                  [weak](ui::Button&) {
                                    auto self = weak.lock();
                                    if (!self) return;
                                    self->ov_dismissPopup([weak] {
                                      auto sheet = weak.lock();
                                      if (sheet && sheet->block) sheet->block();
                                    });
                                  });
  button->setBackgroundColor(ovpopup::hexColor("F8F8F8"));
  button->setCornerRadius(4);
  button->setClipsToBounds(true);
  button->setFrame({{30, bodyBottom + 30}, {textWidth, 42}});
  addSubview(button);

  ui::Rect f = frame();
  f.size.height = button->frame().maxY() + QDLDeviceInfo::safeAreaBottomAdapter(20);
  setFrame(f);
  layoutIfNeeded();
  // The corners follow the final size, which the presenter may still change in this turn.
  dispatch::main().async([weak] {
    if (auto self = weak.lock()) mx_addRoundedCorners(*self, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});
  });
}
