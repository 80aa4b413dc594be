#pragma once
// Test support: the shown labels of a view tree whose text does not fit where it is drawn and
// is cut without saying so: wrapped lines taller than the label, or one line wider than it that
// neither ends in "…" nor shrinks (a single line's own leading may overhang its label). A screen test asserts the list is empty at a narrow width and
// in a long language. Main thread.

#include "UIKit/Views/Label.h"

#include <string>
#include <vector>

namespace testsupport {

namespace detail {

inline bool truncatesTail(ui::LineBreakMode mode) {
  return mode == ui::LineBreakMode::TruncateTail || mode == ui::LineBreakMode::TruncateHead ||
         mode == ui::LineBreakMode::TruncateMiddle;
}

inline void collectCutLabels(const ui::View& view, std::vector<std::string>& cut) {
  if (view.isHidden() || view.alpha() <= 0) return;
  if (const auto* label = dynamic_cast<const ui::Label*>(&view); label && !label->text().empty()) {
    const ui::Size box = label->bounds().size;
    if (box.width > 0 && box.height > 0) {
      constexpr double kSlack = 0.5;
      const ui::Size natural = label->sizeThatFits({0, 0});
      if (label->numberOfLines() == 1) {
        const bool marked = truncatesTail(label->lineBreakMode()) || label->truncationToken();
        if (natural.width > box.width + kSlack && !marked && !label->adjustsFontSizeToFitWidth())
          cut.push_back(label->text() + " (one line wider than its label)");
      } else {
        // A line's leading may overhang too: only a cut into the glyphs counts.
        if (label->sizeThatFits({box.width, 0}).height > box.height + 3)
          cut.push_back(label->text() + " (its lines are taller than the label)");
      }
    }
  }
  for (const auto& child : view.subviews()) collectCutLabels(*child, cut);
}

}  // namespace detail

// Whether a one-line label shows its whole text at the scale it is drawn at: neither ended in
// "…" nor clipped (a label that ends in "…" passes cutLabels, since it says so). Its natural
// width is rounded up, and fonts scale about linearly: a point of slack.
inline bool showsWholeText(const ui::Label& label) {
  const ui::Rect text = label.textRectForBounds(label.bounds());
  const double natural = label.sizeThatFits({0, 0}).width - (label.bounds().width() - text.width());
  return natural * label.actualScaleFactor() <= text.width() + 1;
}

inline std::vector<std::string> cutLabels(const ui::View& root) {
  std::vector<std::string> cut;
  detail::collectCutLabels(root, cut);
  return cut;
}

}  // namespace testsupport
