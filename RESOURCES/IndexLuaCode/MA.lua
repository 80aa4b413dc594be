-- Moving averages of the price field, one series "MA<period>" per period.
function MAIndex(data, priceKey, periods)
  local prices = column(data, priceKey)
  local titles, series = {}, {}
  for k = 1, #periods do
    titles[k] = title("MA", periods[k])
    series[k] = sma(prices, periods[k])
  end
  local result = {}
  for i = 1, #data do
    local row = {}
    for k = 1, #titles do row[titles[k]] = finite(series[k][i]) end
    result[i] = row
  end
  return result
end
