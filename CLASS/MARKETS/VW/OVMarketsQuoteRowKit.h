#pragma once
// What the quote rows, list headers and the settings preview share: screen-proportional and
// design-scaled lengths, the flash tint of the change and grid rows, the price-box tint of the
// trend row, and the order-ticket long press. No state; main thread.

#include "CATEGORY/UIView+Common+QuickTranscation.h"
#include "MARKETS/ML/OVSymbolDirectionModel.h"
#include "UIKit/Drawing/Color.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class View;
}

namespace quoterow {

// The main screen's shorter side (its portrait width).
double shorterSide();
// p(d): shorter side x d / 375, uncapped.
double p(double d);
// d on screens wider than 375 points, shorter side x d / 375 otherwise.
double designScaled(double d);

// The light tint a flash gradient runs to: "DDFFEE", "FFE2E1", "D9E3FF" for the scheme colours
// "00B15F", "F9453F", "4479FC", the theme background for any other colour.
ui::Color flashTint(const ui::Color& riseOrFall);
// The background of a trend-row price box: "EEF9F4", "F9EFEF", "D9E3FF" for the scheme colours,
// the theme's backgroundColor_new for any other (a price that has not moved).
ui::Color priceBoxTint(const ui::Color& riseOrFall);
// A price's colour as text on the tint it flashes to, or on its trend-row box: the same hue
// darkened as far as that tint needs. The tints keep the scheme colours.
ui::Color textOnFlash(const ui::Color& riseOrFall);
ui::Color textInPriceBox(const ui::Color& riseOrFall);

// The quote rows' long press: the sell ticket of the symbol the row (held weakly) shows then.
template <class Row>
void addSellTicketLongPress(ui::View& view, std::weak_ptr<Row> row) {
  addLongPressToShowQuickTranscationWithBlock(view, [row]() -> std::optional<OVSymbolDirectionModel> {
    auto shown = row.lock();
    if (!shown || !shown->symbolModel) return std::nullopt;
    return OVSymbolDirectionModel::modelWithSymbol(shown->symbolModel->symbolCode, 1);
  });
}

}  // namespace quoterow
