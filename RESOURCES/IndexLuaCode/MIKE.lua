-- MIKE support and resistance from the typical price and the highest high and lowest low of
-- the last n bars: "wr", "mr", "sr" above, "ws", "ms", "ss" below; EMPTY until n bars exist.
function MIKEIndex(data, highKey, lowKey, closeKey, param)
  local n = period(param)
  local count = #data
  local result = results()
  local function none() return {wr = EMPTY, mr = EMPTY, sr = EMPTY, ws = EMPTY, ms = EMPTY, ss = EMPTY} end
  if n == nil then
    for i = RESUME, count do result[i] = none() end
    return result
  end
  local highs, lows, closes = column(data, highKey), column(data, lowKey), column(data, closeKey)
  local hh, ll = hhv(highs, n), llv(lows, n)
  for i = RESUME, count do
    if i < n then
      result[i] = none()
    else
      local typ = (highs[i] + lows[i] + closes[i]) / 3
      local h, l = hh[i], ll[i]
      result[i] = {
        wr = finite(typ + (typ - l)), mr = finite(typ + (h - l)), sr = finite(2 * h - l),
        ws = finite(typ - (h - typ)), ms = finite(typ - (h - l)), ss = finite(2 * l - h),
      }
    end
  end
  return result
end
