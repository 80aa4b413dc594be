-- Moving averages of the price field, one series "MA<period>" per period.
function MAIndex(data, priceKey, periods)
  local prices = column(data, priceKey)
  return seriesPerPeriod(#data, "MA", periods, function(p) return sma(prices, p) end)
end
