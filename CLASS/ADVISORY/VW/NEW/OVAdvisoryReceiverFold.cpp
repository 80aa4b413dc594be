#include "ADVISORY/VW/NEW/OVAdvisoryReceiverFold.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Text/TextLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void ovAdvisoryApplyReceiverFold(ui::Label& label, const std::string& text, double textWidth) {
  const ui::Font font = ui::Font::systemFont(14);
  ui::TextStyle open;
  open.font = font;
  open.numberOfLines = 0;
  open.lineBreakMode = ui::LineBreakMode::WordWrap;
  const double height = ui::TextLayout::measure(ui::AttributedString(text), open, textWidth).height;
  if (height <= 3 * font.lineHeight() + 0.5) {
    label.setTruncationToken(std::nullopt);
    label.setText(text);
    return;
  }
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::TextAttributes plain{.font = font, .foregroundColor = label.textColor()};
  const ui::TextAttributes link{.font = font,
                                .foregroundColor = theme.titleColor_new,
                                .underline = ui::UnderlineStyle::Single,
                                .underlineColor = theme.titleColor_new};
  ui::AttributedString token("... ", plain);
  token.append(OVLocalizedString("Btn_Unfold"), link);
  label.setTruncationToken(token);
  ui::AttributedString whole(" ", ui::TextAttributes{.font = font});
  whole.append(text, plain);
  whole.append(OVLocalizedString("Btn_Fold"), link);
  label.setAttributedText(whole);
}
