#pragma once
// Pieces the Trade tab's card rows share: the rounded card inset in the row, and the buy/sell
// tag (the list cards' text helpers colour it). Free functions; main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVEdgeLabel;
class OVApplicationBaseTableViewCell;
namespace ui {
class View;
}

namespace tradecard {

// The card: theme background, corner 8, 6 in from top and bottom and xPadding from the sides.
std::shared_ptr<ui::View> addCard(OVApplicationBaseTableViewCell& cell);
// The side tag: 6-point side insets, 11 medium, hairline border, corner 2.
std::shared_ptr<OVEdgeLabel> sideTag();

}  // namespace tradecard
