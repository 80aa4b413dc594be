#include "UIKit/Audit/ScreenAudit.h"

#include "UIKit/Audit/AuditChecks.h"
#include "Foundation/Clock.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace ui {

std::string_view auditKindName(AuditKind kind) {
  switch (kind) {
    case AuditKind::Contrast: return "contrast";
    case AuditKind::CutText: return "cut-text";
    case AuditKind::Cover: return "cover";
    case AuditKind::TouchTarget: return "touch-target";
    case AuditKind::MissingPicture: return "missing-picture";
  }
  return "unknown";
}

bool AuditOptions::checks(AuditKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }

std::vector<AuditFinding> auditScreen(View& root, const AuditOptions& options) {
  root.layoutIfNeeded();
  const AuditTree tree(root);
  std::vector<AuditFinding> out;
  if (options.checks(AuditKind::Contrast) && options.rendered) checkContrast(tree, *options.rendered, out);
  if (options.checks(AuditKind::CutText)) checkCutText(tree, out);
  if (options.checks(AuditKind::Cover)) checkCover(tree, out);
  if (options.checks(AuditKind::TouchTarget)) checkTouchTargets(tree, out);
  if (options.checks(AuditKind::MissingPicture)) checkMissingPictures(tree, out);
  return out;
}

std::vector<AuditFinding> auditScreenAsDrawn(View& root, AuditOptions options, double scale) {
  foundation::HeldTime oneMoment;
  root.layoutIfNeeded();
  if (options.checks(AuditKind::Contrast)) options.rendered = renderView(root, scale);
  return auditScreen(root, options);
}

std::string auditFindingLine(const AuditFinding& f) {
  std::string text = f.text;
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  char frame[96];
  std::snprintf(frame, sizeof frame, "%.0f,%.0f %.0fx%.0f", f.frame.origin.x, f.frame.origin.y, f.frame.size.width,
                f.frame.size.height);
  return std::string(auditKindName(f.kind)) + '\t' + f.viewClass + '\t' + text + '\t' + frame + '\t' + f.figure;
}

namespace {
const char kExemptionKey = 0;
}

void setAuditExemptions(View& view, unsigned exemptions) {
  view.setAssociatedObject(&kExemptionKey, exemptions ? std::make_shared<unsigned>(exemptions) : nullptr);
}

unsigned auditExemptions(const View& view) {
  auto value = std::static_pointer_cast<unsigned>(view.associatedObject(&kExemptionKey));
  return value ? *value : 0;
}

Rect auditTextBox(const AuditedView& v) {
  if (auto* label = dynamic_cast<const Label*>(v.view)) return label->convertRectTo(label->textBox(), nullptr);
  return v.frame;
}

bool auditShowsText(const AuditedView& v) {
  if (auto* label = dynamic_cast<const Label*>(v.view)) return !label->text().empty();
  if (auto* field = dynamic_cast<const TextField*>(v.view)) return !field->text().empty() || !field->placeholder().empty();
  return false;
}

}  // namespace ui
