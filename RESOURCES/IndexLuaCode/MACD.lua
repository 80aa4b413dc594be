-- MACD: "DIFF" the short minus the long exponential average, "DEA" the M-bar exponential
-- average of DIFF, "STICK" twice their difference.
function MACDIndex(data, priceKey, param)
  local prices = column(data, priceKey)
  local short, long, m = period(param.SHORT), period(param.LONG), period(param.M)
  local result = results()
  if short == nil or long == nil or m == nil then
    for i = RESUME, #data do result[i] = {DIFF = EMPTY, DEA = EMPTY, STICK = EMPTY} end
    return result
  end
  local fast, slow = ema(prices, short), ema(prices, long)
  local diff = results()
  for i = RESUME, #data do diff[i] = fast[i] - slow[i] end
  local dea = ema(diff, m)
  for i = RESUME, #data do
    result[i] = {DIFF = finite(diff[i]), DEA = finite(dea[i]), STICK = finite(2 * (diff[i] - dea[i]))}
  end
  return result
end
