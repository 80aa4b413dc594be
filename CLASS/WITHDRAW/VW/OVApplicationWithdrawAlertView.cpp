#include "WITHDRAW/VW/OVApplicationWithdrawAlertView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Label.h"

#include <algorithm>
#include <limits>

namespace {

ui::TextAttributes contentAttributes() {
  ui::TextAttributes attributes;
  attributes.font = ui::Font::systemFont(13, ui::FontWeight::Medium);
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  paragraph.alignment = ui::TextAlignment::Natural;
  attributes.paragraphStyle = paragraph;
  return attributes;
}

double textWidth() { return OVBasePopup::shorterScreenSide() - 2 * OVApplicationWithdrawAlertView::kTextInset; }

}  // namespace

std::shared_ptr<OVApplicationWithdrawAlertView> OVApplicationWithdrawAlertView::viewWithTitle(const std::string& title,
                                                                                           const std::string& content) {
  auto sheet = create<OVApplicationWithdrawAlertView>();
  sheet->initWithTitle(title, content);
  return sheet;
}

double OVApplicationWithdrawAlertView::textHeight(const std::string& content) {
  const ui::Size measured = boundingSizeWithAttributes(content, contentAttributes(),
                                                       {textWidth(), std::numeric_limits<double>::max()},
                                                       StringDrawingUsesLineFragmentOrigin);
  return std::max(measured.height + 1, kMinTextHeight);
}

void OVApplicationWithdrawAlertView::initWithTitle(const std::string& title, const std::string& content) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = shorterScreenSide();
  const double h = textHeight(content);
  const double total = h + kAboveText + kBelowText + kPanelOverhang;
  setFrame({{0, 0}, {width, total}});

  panel = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, total + kPanelOverhang}});
  panel->setBackgroundColor(ui::Color::whiteColor());
  panel->setCornerRadius(20);
  panel->setClipsToBounds(true);
  addSubview(panel);

  titleLabel = std::make_shared<ui::Label>(ui::Rect{{kTextInset, 20}, {width - 2 * kTextInset, 25.5}});
  titleLabel->setText(title);
  titleLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setAdjustsFontSizeToFitWidth(true);
  panel->addSubview(titleLabel);

  contentLabel = std::make_shared<ui::Label>(ui::Rect{{kTextInset, 20 + 25.5 + 18}, {width - 2 * kTextInset, h}});
  contentLabel->setNumberOfLines(0);
  auto attributes = contentAttributes();
  attributes.foregroundColor = theme.titleColor.withAlpha(0.6);
  contentLabel->setAttributedText(ui::AttributedString(content, attributes));
  panel->addSubview(contentLabel);
}
