#pragma once
// The fold rule of a group send's receiver names, shared by the composer's header and the history
// rows: names that fit in three lines of the 14-point system font show plainly; longer ones end in
// "... " and an unfold link while folded, and in a fold link when shown whole. A function over a
// label; main thread.

#include "UIKit/Views/Label.h"

#include <string>

// The label wraps within `textWidth` (its width less its text insets); `lineSpacing` points go
// between its lines (the fold itself is decided without them).
void ovAdvisoryApplyReceiverFold(ui::Label& label, const std::string& text, double textWidth, double lineSpacing = 0);
