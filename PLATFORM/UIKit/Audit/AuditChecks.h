#pragma once
// The audit's checks, one a file, each adding its findings for one tree. Main thread only.

#include "UIKit/Audit/AuditTree.h"
#include "UIKit/Audit/ScreenAudit.h"

#include <vector>

namespace ui {

void checkCutText(const AuditTree& tree, std::vector<AuditFinding>& out);
void checkCover(const AuditTree& tree, std::vector<AuditFinding>& out);
void checkTouchTargets(const AuditTree& tree, std::vector<AuditFinding>& out);
void checkMissingPictures(const AuditTree& tree, std::vector<AuditFinding>& out);
void checkContrast(const AuditTree& tree, const Image& rendered, std::vector<AuditFinding>& out);

// The part of a view a user reads: a label's laid-out text, else its whole frame (window coordinates).
Rect auditTextBox(const AuditedView& v);
// Whether the view shows text (a label with text, a field with text or placeholder).
bool auditShowsText(const AuditedView& v);

}  // namespace ui
