// Cut text: a label that ends in an ellipsis or a cut token, or whose text is clipped by its own
// frame, an ancestor's clip or the screen edge. Inside a list that scrolls, a row half scrolled
// away is no fault; in a sideways strip the selected item stands whole and no item is cut at the
// strip's start, where the eye begins to read.
#include "UIKit/Audit/AuditChecks.h"

#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Text/MarqueeLabel.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"

#include <algorithm>

namespace ui {

namespace {

// Antialiasing and rounding sideways; up and down a line's leading (a fifth of the font's size
// each side, with the installed fonts' tall line boxes) may overhang without its glyphs.
constexpr double kCutSlack = 1, kLeadingShare = 0.2, kLeastLeadingSlack = 3, kLeastSeen = 2;

double leadingSlack(const Label& label) {
  return std::max(kLeastLeadingSlack, kLeadingShare * label.font().pointSize * label.actualScaleFactor());
}

bool wholeWithin(const Rect& outer, const Rect& inner, double leading) {
  return inner.minX() >= outer.minX() - kCutSlack && inner.minY() >= outer.minY() - leading &&
         inner.maxX() <= outer.maxX() + kCutSlack && inner.maxY() <= outer.maxY() + leading;
}

// The item of `strip` that holds `view` is the selected one.
bool selectedInStrip(const View& view, const ScrollView* strip) {
  for (const View* v = &view; v && v != strip; v = v->superview().get()) {
    if (auto* control = dynamic_cast<const Control*>(v); control && control->isSelected()) return true;
    if (auto* cell = dynamic_cast<const CollectionViewCell*>(v); cell && cell->isSelected()) return true;
  }
  return false;
}

const char* whereCut(const AuditedView& v, const Label& label, const Rect& shown, const AuditTree& tree) {
  if (!label.showsWholeText()) return label.numberOfLines() == 1 ? "ends in an ellipsis" : "cut at its line limit";
  const double leading = leadingSlack(label);
  if (!wholeWithin(label.bounds(), label.textBox(), leading)) return "clipped by its frame";
  if (wholeWithin(v.visible, shown, leading)) return nullptr;
  if (v.clippedByScroll) {
    if (!v.strip) return nullptr;
    if (selectedInStrip(label, v.strip)) return "selected item cut by its strip";
    return shown.minX() < v.visible.minX() - kCutSlack ? "cut at its strip's start" : nullptr;
  }
  return wholeWithin(tree.windowBounds(), shown, leading) ? "clipped by an ancestor" : "cut by the screen edge";
}

}  // namespace

void checkCutText(const AuditTree& tree, std::vector<AuditFinding>& out) {
  const auto& views = tree.views();
  for (size_t i = tree.firstShown(); i < views.size(); ++i) {
    const AuditedView& v = views[i];
    auto* label = dynamic_cast<const Label*>(v.view);
    if (!label || label->text().empty()) continue;
    if (v.visible.isEmpty()) {
      if (v.strip && selectedInStrip(*label, v.strip))
        out.push_back(makeFinding(AuditKind::CutText, v, "selected item out of its strip's view"));
      continue;
    }
    if (auditExemptions(*label) & AuditTruncatesServerValue) continue;
    if (auto parent = label->superview(); parent && dynamic_cast<const MarqueeLabel*>(parent.get())) continue;
    const Rect shown = auditTextBox(v).intersection(v.frame);
    // A sliver at an edge (a page of a carousel one point in view) is not read as text.
    const Rect seen = shown.intersection(v.visible);
    if (seen.size.width < kLeastSeen || seen.size.height < kLeastSeen) continue;
    if (const char* why = whereCut(v, *label, shown, tree)) out.push_back(makeFinding(AuditKind::CutText, v, why));
  }
}

}  // namespace ui
