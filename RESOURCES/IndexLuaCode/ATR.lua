-- Average true range: "tr" the largest of high - low and the distances of high and low from the
-- previous close (high - low on the first bar), "atr" its moving average over n bars.
function ATRIndex(data, lowKey, highKey, closeKey, param)
  local lows, highs, closes = column(data, lowKey), column(data, highKey), column(data, closeKey)
  local tr = results()
  for i = RESUME, #data do
    local t = highs[i] - lows[i]
    if i > 1 then
      local up, down = math.abs(highs[i] - closes[i - 1]), math.abs(lows[i] - closes[i - 1])
      if up > t then t = up end
      if down > t then t = down end
    end
    tr[i] = t
  end
  local atr = sma(tr, param)
  local result = results()
  for i = RESUME, #data do result[i] = {tr = finite(tr[i]), atr = finite(atr[i])} end
  return result
end
