-- KDJ: RSV over the last n bars (the bars so far while fewer exist; 50 when high equals low),
-- K = ((m1 - 1) K' + RSV) / m1 and D = ((m2 - 1) D' + K) / m2 seeded at 50, J = 3K - 2D.
function KDJIndex(data, lowKey, highKey, closeKey, param)
  local n, m1, m2 = period(param.n), period(param.m1), period(param.m2)
  local result = results()
  if n == nil or m1 == nil or m2 == nil then
    for i = RESUME, #data do result[i] = {k = EMPTY, d = EMPTY, j = EMPTY} end
    return result
  end
  local lows, highs, closes = column(data, lowKey), column(data, highKey), column(data, closeKey)
  local highest, lowest = hhv(highs, n), llv(lows, n)
  local s = slot()
  local k, d = 50, 50
  if RESUME > 1 then k, d = s.k, s.d end
  for i = RESUME, #data do
    if i == #data then s.k, s.d = k, d end
    local range = highest[i] - lowest[i]
    local rsv = 50
    if range > 0 then rsv = (closes[i] - lowest[i]) / range * 100 end
    k = ((m1 - 1) * k + rsv) / m1
    d = ((m2 - 1) * d + k) / m2
    result[i] = {k = finite(k), d = finite(d), j = finite(3 * k - 2 * d)}
  end
  return result
end
