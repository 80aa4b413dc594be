#pragma once
// Pieces the Trade tab's list cards share: a plain styled label, the "caption: level" stop line,
// the x of the cards' second column, the card's head and foot. Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVEdgeLabel;

std::shared_ptr<ui::Label> tradeCardLabel(const ui::Font& font, const ui::Color& color, ui::TextAlignment align);

// "Position_SL: 1.23" with the caption in the label's colour and the level in the title colour;
// "--" for an absent level.
ui::AttributedString tradeCardStopLine(const std::string& key, const std::string& level);

// The second column starts at 200/375 of the screen's shorter side, whatever the card's width.
double tradeCardSecondColumn();

// The card's frame: the rounded container in the row, the title at its top left and the side
// badge after it.
struct OVTradeCardHeader {
  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVEdgeLabel> sideLabel;
};
OVTradeCardHeader tradeCardHeader(ui::View& contentView);

// The card's foot under `above`: a hairline, then the close button at the right, the setting
// button left of it (titled `settingTitle`) and the time at the left.
struct OVTradeCardFooter {
  ui::ViewPtr line;
  std::shared_ptr<ui::Button> closeButton, settingButton;
  std::shared_ptr<ui::Label> timeLabel;
};
OVTradeCardFooter tradeCardFooter(ui::View& container, const ui::ViewPtr& above, const std::string& settingTitle,
                                  std::function<void(ui::Button&)> onClose, std::function<void(ui::Button&)> onSetting);

// Shows a side as the badge does: the side's text, its colour for text and border, a tint behind.
void tradeCardSetSide(OVEdgeLabel& badge, const std::string& direction);
// A price written as text on a light card, by its last move (1 up, 2 down): the rise and fall
// text tones, a readable grey when it has not moved.
ui::Color tradeRiseTextColor(int64_t riseType);
// The side tag stops 8 before `figure` at the header's right; a narrow card shrinks the title
// beside them ("Verkaufen" ran into the profit at 320 points).
void tradeCardKeepSideBefore(ui::Label& title, ui::View& side, const ui::ViewPtr& figure);

// The stop line 6 under `above`: the stop-loss at the left, the take-profit in the second column,
// both in the 12-point number font.
struct OVTradeCardStops {
  std::shared_ptr<ui::Label> slLabel, tpLabel;
};
OVTradeCardStops tradeCardStopLabels(ui::View& container, const ui::ViewPtr& above, std::optional<double> height);
