#pragma once
// What the position and pending-order detail screens share around their chart: the two-line
// title with the link to the symbol's page, the chart's height and spinner, the header's price
// pairs and place, and the two bottom buttons. Main thread only.

#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/Button.h"

#include <functional>
#include <memory>
#include <string>

class OVBaseMarketsDetailController;
class OVChartContainerView;
class OVTitleValueView;
class OVTradePositionDetailProfitCell;

// Side and symbol over the description as the title; "Tab_Markets" at the right opens the symbol.
void tradeDetailTitle(ui::ViewController& screen, const std::string& direction, const std::string& symbol,
                      const std::string& desc);

// The shorter side of the screen times 250/375.
double tradeDetailChartHeight();

// A centred caption over a 20-point bold value, as the detail headers show prices.
std::shared_ptr<OVTitleValueView> tradeDetailPricePair(const char* titleKey);
// The header's two pairs side by side in `header`, equally wide: `left` 15 from the left edge,
// `right` 15 after it and 10 from the right edge, 5 from the top and 10 from the bottom.
void tradeDetailLayoutPricePairs(ui::View& header, const ui::ViewPtr& left, const ui::ViewPtr& right);

// A 16-point bottom button on a plain background, with the dimmed background when disabled.
std::shared_ptr<ui::Button> tradeDetailBottomButton(const ui::Color& titleColor, const ui::Color& background,
                                                    std::function<void()> action);

// The two bottom buttons, 150 x 36, 30 from the sides, on the bottom safe-area edge.
void tradeDetailLayoutBottomButtons(ui::View& root, const std::shared_ptr<ui::Button>& left,
                                    const std::shared_ptr<ui::Button>& right);

// Header on top (70 high, full width), the chart under it, a hairline under the chart and the
// list from the chart to `buttonsTop`'s top; rows size themselves.
void tradeDetailLayoutChartPage(ui::View& root, const ui::ViewPtr& header, const ui::ViewPtr& chart,
                                const std::shared_ptr<ui::TableView>& table, const ui::ViewPtr& buttonsTop);

// The chart container in style 0 with the default periods, under the 70-point header: a picked
// period other than the time share loads its newest bars, a pull past the left edge older ones.
std::shared_ptr<OVChartContainerView> tradeDetailChart(OVBaseMarketsDetailController& screen);
// The screen's loading spinner, centred on `chart` and hidden until a load shows it.
void tradeDetailAddChartSpinner(OVBaseMarketsDetailController& screen, const ui::ViewPtr& chart);

// Keeps `header` on the screen's top safe-area inset; `placedAt` holds the inset it was last put
// on, so an unchanged inset costs no layout pass.
void tradeDetailPinHeader(ui::ViewController& screen, const ui::ViewPtr& header, double& placedAt);

// A plain title-and-value row of the detail lists, 13 points, title in the subtitle colour.
ui::TableViewCellPtr tradeDetailRowCell(ui::TableView& table, const std::string& titleKey, const std::string& value);

// A reused or new profit breakdown row (open and closed positions).
std::shared_ptr<OVTradePositionDetailProfitCell> tradeDetailProfitCell(ui::TableView& table);

// A level as the detail rows show it: "--" when there is none.
inline std::string tradeDetailOrDashes(const std::string& text) { return text.empty() ? "--" : text; }
