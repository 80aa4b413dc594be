-- TD sequential setup. "dir" counts the bars in a row whose close is above (1, 2, ...) or below
-- (-1, -2, ...) the close four bars earlier, 0 when equal or too early; a count restarts at 1
-- after reaching n. "arrow" marks a completed count that is perfected: a down count of n whose
-- low of bar n or n - 1 is at or below the lows of bars n - 2 and n - 3 is an opportunity (1);
-- an up count of n whose high of bar n or n - 1 is at or above those highs is a risk (-1).
function TDIndex(data, lowKey, closeKey, highKey, param)
  local count = #data
  local n = period(param)
  local result = results()
  if n == nil then
    for i = RESUME, count do result[i] = {dir = 0, arrow = 0} end
    return result
  end
  local lows, closes, highs = column(data, lowKey), column(data, closeKey), column(data, highKey)
  local s = slot()
  local dir = 0
  if RESUME > 1 then dir = s.dir end
  for i = RESUME, count do
    if i == count then s.dir = dir end
    local step = 0
    if i > 4 then
      if closes[i] > closes[i - 4] then step = 1 elseif closes[i] < closes[i - 4] then step = -1 end
    end
    if step == 0 then
      dir = 0
    elseif step > 0 then
      if dir > 0 and dir < n then dir = dir + 1 else dir = 1 end
    else
      if dir < 0 and dir > -n then dir = dir - 1 else dir = -1 end
    end
    local arrow = 0
    if n >= 4 and (dir == n or dir == -n) then
      if dir < 0 then
        local floor = math.min(lows[i - 2], lows[i - 3])
        if lows[i] <= floor or lows[i - 1] <= floor then arrow = 1 end
      else
        local ceiling = math.max(highs[i - 2], highs[i - 3])
        if highs[i] >= ceiling or highs[i - 1] >= ceiling then arrow = -1 end
      end
    end
    result[i] = {dir = dir, arrow = arrow}
  end
  return result
end
