-- Moving averages of the volume, one series "MAVOL<period>" per period.
function MAVOLIndex(data, volumeKey, periods)
  local volumes = column(data, volumeKey)
  local titles, series = {}, {}
  for k = 1, #periods do
    titles[k] = title("MAVOL", periods[k])
    series[k] = sma(volumes, periods[k])
  end
  local result = {}
  for i = 1, #data do
    local row = {}
    for k = 1, #titles do row[titles[k]] = finite(series[k][i]) end
    result[i] = row
  end
  return result
end
