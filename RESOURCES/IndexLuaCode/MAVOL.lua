-- Moving averages of the volume, one series "MAVOL<period>" per period.
function MAVOLIndex(data, volumeKey, periods)
  local volumes = column(data, volumeKey)
  return seriesPerPeriod(#data, "MAVOL", periods, function(p) return sma(volumes, p) end)
end
