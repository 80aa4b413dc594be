#include "ADVISORY/VW/NEW/OVAdvisoryReceiverFold.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Text/TextLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void ovAdvisoryApplyReceiverFold(ui::Label& label, const std::string& text, double textWidth, double lineSpacing) {
  const ui::Font font = ui::Font::systemFont(14);
  ui::TextStyle open;
  open.font = font;
  open.numberOfLines = 0;
  open.lineBreakMode = ui::LineBreakMode::WordWrap;
  const double height = ui::TextLayout::measure(ui::AttributedString(text), open, textWidth).height;
  std::optional<ui::ParagraphStyle> paragraph;
  if (lineSpacing > 0) paragraph = ui::ParagraphStyle{.lineSpacing = lineSpacing};
  const ui::TextAttributes plain{.font = font, .foregroundColor = label.textColor(), .paragraphStyle = paragraph};
  if (height <= 3 * font.lineHeight() + 0.5) {
    label.setTruncationToken(std::nullopt);
    if (paragraph) label.setAttributedText(ui::AttributedString(text, plain));
    else label.setText(text);
    return;
  }
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::TextAttributes link{.font = font,
                                .foregroundColor = theme.titleColor_new,
                                .paragraphStyle = paragraph,
                                .underline = ui::UnderlineStyle::Single,
                                .underlineColor = theme.titleColor_new};
  ui::AttributedString token("... ", plain);
  token.append(OVLocalizedString("Btn_Unfold"), link);
  label.setTruncationToken(token);
  ui::AttributedString whole(" ", ui::TextAttributes{.font = font, .paragraphStyle = paragraph});
  whole.append(text, plain);
  whole.append(OVLocalizedString("Btn_Fold"), link);
  label.setAttributedText(whole);
}
