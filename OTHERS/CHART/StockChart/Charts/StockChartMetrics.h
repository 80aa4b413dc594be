#pragma once

// Geometry the stock charts share: the price strip right of the candles, the inset above the
// candle area, and how long the cross-hair stays after the finger lifts.
namespace stock_chart {
inline constexpr double kRightStrip = 50;
inline constexpr double kTop = 15;
inline constexpr double kHideDelay = 2.0;
}  // namespace stock_chart
