-- Bollinger bands: middle "m" the moving average over SD bars, upper "t" and lower "b" WIDTH
-- population standard deviations away from it; EMPTY until SD bars exist.
function BOLLIndex(data, priceKey, param)
  local prices = column(data, priceKey)
  local n = period(param.SD)
  local width = tonumber(param.WIDTH)
  local result = results()
  if n == nil or width == nil then
    for i = RESUME, #data do result[i] = {m = EMPTY, t = EMPTY, b = EMPTY} end
    return result
  end
  local middle, deviation = sma(prices, n), stddev(prices, n)
  for i = RESUME, #data do
    local m = middle[i]
    if m == EMPTY then
      result[i] = {m = EMPTY, t = EMPTY, b = EMPTY}
    else
      result[i] = {m = finite(m), t = finite(m + width * deviation[i]), b = finite(m - width * deviation[i])}
    end
  end
  return result
end
