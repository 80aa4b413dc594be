#pragma once
// Pieces the manual-deposit order screens and proof forms share: the 40-point section header (bold
// 15 pt title at the theme padding on the theme background), the plain tips row (11 pt, half the
// title colour, as many lines as the text needs, not selectable), and the rounded bottom button
// with the table ending above it. The confirmation alert is OVFundsConfirmAlert. Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Lists/IndexPath.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Text/Font.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>
#include <string>

std::shared_ptr<ui::View> ov_transferSectionHeader(const std::string& title);
// The same header in `font` on `background`.
std::shared_ptr<ui::View> ov_transferSectionHeader(const std::string& title, const ui::Font& font,
                                                   const ui::Color& background);
constexpr double kTransferSectionHeaderHeight = 40;
// The order section's header: "Please pay" only while the order waits for its payment, else the
// order's details with the status they are in (`statusWord`, the order's remittance status; a
// paid, credited or closed order asks for nothing but says where it stands).
std::shared_ptr<ui::View> ov_transferOrderSectionHeader(bool awaitingPayment, const std::string& statusWord);

// The tips row in its own registered cell, with the height its text needs.
void ov_registerTransferTipsCell(ui::TableView& table);
ui::TableViewCellPtr ov_transferTipsCell(ui::TableView& table, const ui::IndexPath& indexPath, const std::string& text);
double ov_transferTipsHeight(const ui::TableView& table, const std::string& text);
// The same row in a plain OVApplicationBaseTableViewCell (registered by the base list).
ui::TableViewCellPtr ov_transferTipCell(ui::TableView& table, const ui::IndexPath& indexPath, const std::string& text);

// 36 pt high, corner radius 18, the title in the theme text colour on the main colour.
std::shared_ptr<ui::Button> ov_transferRoundButton(const std::string& title, double fontSize, std::function<void()> tap);
// Puts `button` `side` from either edge with its bottom `bottom` above the safe area (adapter
// value), and ends `table` `gap` above it.
void ov_pinBottomButton(ui::View& root, ui::TableView& table, const std::shared_ptr<ui::Button>& button, double side,
                        double bottom, double gap);
