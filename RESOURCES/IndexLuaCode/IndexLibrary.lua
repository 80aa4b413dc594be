-- Shared helpers of the indicator scripts. Prices arrive as decimal text: every price goes
-- through num() before any arithmetic or comparison, because Lua compares text lexically.
--
-- Runs resume. A chart's tick moves only its last bar (or adds one), so the host may run a
-- script again from bar RESUME, never earlier than the previous run's last bar, in the same
-- interpreter: every helper and every loop of a script starts at RESUME, from the state its
-- call kept before the last bar, and returns the same table as before with the entries from
-- RESUME on written again. A full run has RESUME = 1 and starts every call's state afresh.
-- The calls of one script come in the same order on every run (they depend on its parameter
-- only), so the n-th call finds its own state as the n-th slot.

RESUME = 1
local slots, used = {}, 0

function startRun(resume)
  RESUME, used = resume, 0
  if resume == 1 then slots = {} end
end

-- The state table of the next call, the same one on every run.
function slot()
  used = used + 1
  local s = slots[used]
  if s == nil then
    s = {out = {}}
    slots[used] = s
  end
  return s
end

-- The output table of the next call: entries before RESUME are kept from the previous run.
function results()
  return slot().out
end

-- The host's entry: startRun(resume), then the script's function `name` with the remaining
-- arguments; returns the entries from `resume` on as a list.
function resumeIndex(name, resume, ...)
  startRun(resume)
  local all = _ENV[name](...)
  local tail = {}
  for i = resume, #all do tail[#tail + 1] = all[i] end
  return tail
end

-- "No value" in every series: the smallest normal single-precision number, exact in a double.
EMPTY = 2^-126

-- A price or volume as a finite number; text that is not a number counts as 0.
function num(v)
  local x = tonumber(v)
  if x == nil or x ~= x or x == math.huge or x == -math.huge then return 0 end
  return x
end

-- A usable period: a positive whole number, otherwise nil (the series then holds no values).
function period(p)
  local n = math.tointeger(p)
  if n == nil or n < 1 then return nil end
  return n
end

-- A series title such as "MA5": the code followed by the period as a whole number.
function title(code, p)
  local n = math.tointeger(p)
  if n ~= nil then return code .. string.format("%d", n) end
  return code .. tostring(p)
end

-- A finite number, or EMPTY.
function finite(x)
  if x == nil or x ~= x or x == math.huge or x == -math.huge then return EMPTY end
  return x
end

-- The numbers of one field of every record.
function column(data, key)
  local out = results()
  for i = RESUME, #data do out[i] = num(data[i][key]) end
  return out
end

function emptySeries(count)
  local out = results()
  for i = RESUME, count do out[i] = EMPTY end
  return out
end

-- Simple moving average over n values; EMPTY until n values exist.
function sma(values, n)
  local count = #values
  n = period(n)
  if n == nil then return emptySeries(count) end
  local s = slot()
  local out, sum = s.out, 0
  if RESUME > 1 then sum = s.sum end
  for i = RESUME, count do
    if i == count then s.sum = sum end
    sum = sum + values[i]
    if i > n then sum = sum - values[i - n] end
    if i >= n then out[i] = sum / n else out[i] = EMPTY end
  end
  return out
end

-- Exponential moving average with weight 2 / (n + 1), seeded with the first value.
function ema(values, n)
  local count = #values
  n = period(n)
  if n == nil then return emptySeries(count) end
  local s = slot()
  local out, alpha = s.out, 2 / (n + 1)
  local last
  if RESUME > 1 then last = s.last end
  for i = RESUME, count do
    if i == count then s.last = last end
    if last == nil then last = values[i] else last = last + alpha * (values[i] - last) end
    out[i] = last
  end
  return out
end

-- Population standard deviation over the last n values; EMPTY until n values exist. The sums
-- run over the distance from the first value, which keeps the squares small and exact enough.
function stddev(values, n)
  local count = #values
  n = period(n)
  if n == nil or count == 0 then return emptySeries(count) end
  local s = slot()
  local out, base, sum, sumSq = s.out, values[1], 0, 0
  if RESUME > 1 then sum, sumSq = s.sum, s.sumSq end
  for i = RESUME, count do
    if i == count then s.sum, s.sumSq = sum, sumSq end
    local d = values[i] - base
    sum, sumSq = sum + d, sumSq + d * d
    if i > n then
      local old = values[i - n] - base
      sum, sumSq = sum - old, sumSq - old * old
    end
    if i >= n then
      local mean = sum / n
      local variance = sumSq / n - mean * mean
      if variance < 0 then variance = 0 end
      out[i] = math.sqrt(variance)
    else
      out[i] = EMPTY
    end
  end
  return out
end

-- Highest (better(a, b) = a > b) or lowest value of the last n values, over the values so far
-- while fewer than n exist. A monotonic queue keeps it O(n).
local function windowExtreme(values, n, better)
  local s = slot()
  local out, queue, head, tail = s.out, {}, 1, 0
  local count = #values
  if RESUME > 1 then
    for k = 1, #s.queue do queue[k] = s.queue[k] end
    tail = #queue
  end
  for i = RESUME, count do
    if i == count then
      local kept = {}
      for k = head, tail do kept[#kept + 1] = queue[k] end
      s.queue = kept
    end
    local v = values[i]
    while tail >= head and not better(values[queue[tail]], v) do tail = tail - 1 end
    tail = tail + 1
    queue[tail] = i
    if queue[head] <= i - n then head = head + 1 end
    out[i] = values[queue[head]]
  end
  return out
end

function hhv(values, n)
  return windowExtreme(values, n, function(a, b) return a > b end)
end

function llv(values, n)
  return windowExtreme(values, n, function(a, b) return a < b end)
end

-- One series per period, titled code .. period, as one table per bar; `compute(p)` gives the
-- series of period p.
function seriesPerPeriod(count, code, periods, compute)
  local titles, series = {}, {}
  for k = 1, #periods do
    titles[k] = title(code, periods[k])
    series[k] = compute(periods[k])
  end
  local result = results()
  for i = RESUME, count do
    local row = {}
    for k = 1, #titles do row[titles[k]] = finite(series[k][i]) end
    result[i] = row
  end
  return result
end
