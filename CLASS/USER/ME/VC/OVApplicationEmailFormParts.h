#pragma once
// What the e-mail screens share: the table set-up, the centred head of a title (and a tip), a row
// placed in its own cell, and the filled round submit button. Main thread only.

#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <optional>
#include <string>

class OVApplicationNomalInputView;
class TransitionButton;

// One section, no separators, automatic row heights from an estimate of 60.
void OVEmailFormTable(ui::TableView& table);
// As wide as `width`: a medium 20 title, then (when given) an 11 tip 5 lower; fitted height.
std::shared_ptr<ui::View> OVEmailFormHead(double width, const std::string& title, const std::optional<std::string>& tip,
                                          double bottomGap);
ui::TableViewCellPtr OVEmailFormCell(const std::shared_ptr<OVApplicationNomalInputView>& row);
// Bold 16 title in the theme text colour on the main colour, corner radius 18.
std::shared_ptr<TransitionButton> OVEmailFormButton(const std::string& title);
