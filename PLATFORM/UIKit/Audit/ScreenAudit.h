#pragma once
// The screen audit: walks a window's view tree (presented screens included) as it stands and
// reports what a user's eye meets that is wrong: text too faint on what is drawn under it, text
// cut, a view over another's text or control, a touch target too small, a picture missing. Hosts
// run it at a script's shot; tests run it on a screen they built. Main thread only.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class View;

enum class AuditKind { Contrast, CutText, Cover, TouchTarget, MissingPicture };
inline constexpr AuditKind kAllAuditKinds[] = {AuditKind::Contrast, AuditKind::CutText, AuditKind::Cover,
                                               AuditKind::TouchTarget, AuditKind::MissingPicture};
// "contrast", "cut-text", "cover", "touch-target", "missing-picture".
std::string_view auditKindName(AuditKind kind);

struct AuditFinding {
  AuditKind kind;
  std::string viewClass;  // the view's C++ class, namespaces left out
  std::string text;       // its text, title or accessibility label
  Rect frame;             // in window coordinates
  std::string figure;     // what was measured ("2.1:1", "30×30", "cut by its frame", ...)
};

struct AuditOptions {
  // The kinds to check; all by default.
  std::vector<AuditKind> kinds{std::begin(kAllAuditKinds), std::end(kAllAuditKinds)};
  // The window as drawn (from renderView), for the contrast check; none skips that check.
  ImagePtr rendered;
  bool checks(AuditKind kind) const;
};

// Every finding on `root` (a window, or a screen's root view standing for one), laid out first.
std::vector<AuditFinding> auditScreen(View& root, const AuditOptions& options = {});
// The same on `root` drawn now (at `scale` pixels a point) for the contrast check, the drawing and
// the walk reading one moment of the clock: on a slow machine a fade could end between the two,
// and a toast drawn half-faded would be measured as if it had settled.
std::vector<AuditFinding> auditScreenAsDrawn(View& root, AuditOptions options = {}, double scale = 2);

// One line for a log or a findings file: kind, class, text, frame and figure, tab-separated
// (tabs and line breaks in the text become spaces).
std::string auditFindingLine(const AuditFinding& finding);

// What a view says of itself, so that the audit leaves it alone.
enum AuditExemption : unsigned {
  AuditTruncatesServerValue = 1 << 0,  // a value from the server that may be longer than its place
  AuditMayShowNoPicture = 1 << 1,      // an image view that is empty on purpose until it has a picture
  AuditDisabledLook = 1 << 2,          // a disabled control drawn faint on purpose
};
void setAuditExemptions(View& view, unsigned exemptions);
unsigned auditExemptions(const View& view);

}  // namespace ui
