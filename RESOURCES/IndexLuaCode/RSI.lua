-- Relative strength with Wilder smoothing, one series "RSI<period>" per period: the first
-- average is the mean of the first p changes, later ones (avg * (p - 1) + change) / p. A window
-- without any movement reads 50.
local function rsi(prices, p)
  local count = #prices
  local n = period(p)
  local out = emptySeries(count)
  if n == nil then return out end
  local s = slot()
  local gain, loss = 0, 0
  if RESUME > 1 then gain, loss = s.gain, s.loss end
  for i = math.max(RESUME, 2), count do
    if i == count then s.gain, s.loss = gain, loss end
    local change = prices[i] - prices[i - 1]
    local up, down = 0, 0
    if change > 0 then up = change else down = -change end
    if i <= n + 1 then
      gain, loss = gain + up, loss + down
      if i == n + 1 then gain, loss = gain / n, loss / n end
    else
      gain = (gain * (n - 1) + up) / n
      loss = (loss * (n - 1) + down) / n
    end
    if i >= n + 1 then
      if gain + loss > 0 then out[i] = 100 * gain / (gain + loss) else out[i] = 50 end
    end
  end
  return out
end

function RSIIndex(data, priceKey, periods)
  local prices = column(data, priceKey)
  return seriesPerPeriod(#data, "RSI", periods, function(p) return rsi(prices, p) end)
end
