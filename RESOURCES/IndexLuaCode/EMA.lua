-- Exponential moving averages of the price field, one series "EMA<period>" per period.
function EMAIndex(data, priceKey, periods)
  local prices = column(data, priceKey)
  return seriesPerPeriod(#data, "EMA", periods, function(p) return ema(prices, p) end)
end
