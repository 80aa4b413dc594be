-- Exponential moving averages of the price field, one series "EMA<period>" per period.
function EMAIndex(data, priceKey, periods)
  local prices = column(data, priceKey)
  local titles, series = {}, {}
  for k = 1, #periods do
    titles[k] = title("EMA", periods[k])
    series[k] = ema(prices, periods[k])
  end
  local result = {}
  for i = 1, #data do
    local row = {}
    for k = 1, #titles do row[titles[k]] = finite(series[k][i]) end
    result[i] = row
  end
  return result
end
