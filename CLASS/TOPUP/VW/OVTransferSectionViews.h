#pragma once
// Pieces the manual-deposit order screens share: a 40 pt section header (bold 15 pt title on the
// theme background), the small tip row, the rounded bottom button with the table ending above
// it, and the two-button confirmation alert (cancel-style on grey, confirm on the main colour) at
// 80 % of the screen's width. Main thread only.

#include "UIKit/Lists/IndexPath.h"
#include "UIKit/Lists/TableViewCell.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class TableView;
class View;
class ViewController;
}

std::shared_ptr<ui::View> ov_transferSectionHeader(const std::string& title);
// A plain row (register OVApplicationBaseTableViewCell) with `text` in 11 pt at half the title colour.
ui::TableViewCellPtr ov_transferTipCell(ui::TableView& table, const ui::IndexPath& indexPath, const std::string& text);
// 36 pt high, corner radius 18, the title in the theme text colour on the main colour.
std::shared_ptr<ui::Button> ov_transferRoundButton(const std::string& title, double fontSize, std::function<void()> tap);
// Puts `button` `side` from either edge with its bottom `bottom` above the safe area (adapter
// value), and ends `table` `gap` above it.
void ov_pinBottomButton(ui::View& root, ui::TableView& table, const std::shared_ptr<ui::Button>& button, double side,
                        double bottom, double gap);
// `onConfirm` runs after the alert closed; the cancel action only closes it.
void ov_showTransferAlert(const std::shared_ptr<ui::ViewController>& controller, const char* titleKey,
                          const char* messageKey, const char* cancelKey, const char* confirmKey,
                          std::function<void()> onConfirm);
