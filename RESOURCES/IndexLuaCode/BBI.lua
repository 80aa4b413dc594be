-- Bull and bear index "bbi": the mean of the moving averages of every given period; EMPTY
-- until the longest of them has a value.
function BBIIndex(data, priceKey, periods)
  local prices = column(data, priceKey)
  local series = {}
  for k = 1, #periods do series[k] = sma(prices, periods[k]) end
  local result = results()
  for i = RESUME, #data do
    local sum, value = 0, EMPTY
    if #series > 0 then
      for k = 1, #series do
        local v = series[k][i]
        if v == EMPTY then sum = nil break end
        sum = sum + v
      end
      if sum ~= nil then value = sum / #series end
    end
    result[i] = {bbi = finite(value)}
  end
  return result
end
