#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"

#include "CHART/ChartResources.h"
#include "Foundation/Log.h"
#include "Lua/LuaState.h"

#include <boost/json.hpp>
#include <lua.hpp>

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace {

// "No value" in every series of the chart kit.
constexpr double kEmptyValue = 1.1754943508222875e-38;

void pushBars(lua_State* L, const std::vector<KZBarRecord>& data) {
  lua_createtable(L, static_cast<int>(data.size()), 0);
  lua_Integer index = 1;
  for (const auto& bar : data) {
    lua_createtable(L, 0, 4);
    lua_pushlstring(L, bar.open.data(), bar.open.size());
    lua_setfield(L, -2, "open");
    lua_pushlstring(L, bar.close.data(), bar.close.size());
    lua_setfield(L, -2, "close");
    lua_pushlstring(L, bar.high.data(), bar.high.size());
    lua_setfield(L, -2, "high");
    lua_pushlstring(L, bar.low.data(), bar.low.size());
    lua_setfield(L, -2, "low");
    lua_rawseti(L, -2, index++);
  }
}

void pushVolumes(lua_State* L, const std::vector<KZVolumeRecord>& data) {
  lua_createtable(L, static_cast<int>(data.size()), 0);
  lua_Integer index = 1;
  for (const auto& bar : data) {
    lua_createtable(L, 0, 1);
    lua_pushnumber(L, bar.volum);
    lua_setfield(L, -2, "volum");
    lua_rawseti(L, -2, index++);
  }
}

void pushText(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }

KLineIndexManager::Result calculate(const std::string& source, const char* function, size_t bars,
                                    const lua::LuaState::ArgumentPusher& pushArguments) {
  lua::LuaState state(kzIndexInstructionBudget(bars));
  const lua::Status loaded = state.run(source, "=IndexLuaCode");
  if (!loaded.ok) foundation::log::error("{}", loaded.error);
  KLineIndexManager::Result result;
  const lua::Status called = state.callGlobal(function, pushArguments, result);
  if (!called.ok) {
    // Ordinary script errors stay quiet; a stopped script is worth one line.
    if (called.stoppedByLimit && loaded.ok) foundation::log::error("{}: {}", function, called.error);
    return std::nullopt;
  }
  if (result) kzReplaceNonFinite(*result);
  return result;
}

// A script that takes (table, one key, parameter).
template <class Records>
KLineIndexManager::Result withKey(const std::string& source, const char* function, const Records& data,
                                  const boost::json::value& param, const std::string& key) {
  return calculate(source, function, data.size(), [&](lua_State* L) {
    if constexpr (std::is_same_v<Records, std::vector<KZVolumeRecord>>) {
      pushVolumes(L, data);
    } else {
      pushBars(L, data);
    }
    pushText(L, key);
    lua::pushJSON(L, param);
    return 3;
  });
}

// A script that takes (table, three keys in the script's own order, parameter).
KLineIndexManager::Result withKeys(const std::string& source, const char* function,
                                   const std::vector<KZBarRecord>& data, const boost::json::value& param,
                                   const std::string& first, const std::string& second, const std::string& third) {
  return calculate(source, function, data.size(), [&](lua_State* L) {
    pushBars(L, data);
    pushText(L, first);
    pushText(L, second);
    pushText(L, third);
    lua::pushJSON(L, param);
    return 5;
  });
}

}  // namespace

std::uint64_t kzIndexInstructionBudget(size_t bars) { return 20'000'000 + 4'000 * static_cast<std::uint64_t>(bars); }

void kzReplaceNonFinite(boost::json::value& value) {
  if (value.is_double()) {
    if (!std::isfinite(value.get_double())) value = kEmptyValue;
  } else if (value.is_array()) {
    for (auto& element : value.get_array()) kzReplaceNonFinite(element);
  } else if (value.is_object()) {
    for (auto& member : value.get_object()) kzReplaceNonFinite(member.value());
  }
}

KLineIndexManager& KLineIndexManager::shareInstans() {
  static KLineIndexManager instance(chartResourcesDirectory() / "IndexLuaCode");
  return instance;
}

KLineIndexManager::KLineIndexManager(std::filesystem::path bundleFolder) : bundleFolder_(std::move(bundleFolder)) {}

std::string KLineIndexManager::readScript(const char* name) const {
  auto text = chartReadTextFile(bundleFolder_ / (std::string(name) + ".lua"));
  return text ? std::move(*text) : std::string("(null)");
}

const std::string& KLineIndexManager::source(std::optional<std::string>& field, const char* code) {
  if (!field) field = readScript("IndexLibrary") + " " + readScript(code);
  return *field;
}

KLineIndexManager::Result KLineIndexManager::getMAIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param, const std::string& priceString) {
  return withKey(luaMaCode(), "MAIndex", data, param, priceString);
}

KLineIndexManager::Result KLineIndexManager::getEMAIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param, const std::string& priceString) {
  return withKey(luaEmaCode(), "EMAIndex", data, param, priceString);
}

KLineIndexManager::Result KLineIndexManager::getBOLLIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param, const std::string& priceString) {
  return withKey(luaBollCode(), "BOLLIndex", data, param, priceString);
}

KLineIndexManager::Result KLineIndexManager::getMACDIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param, const std::string& priceString) {
  return withKey(luaMacdCode(), "MACDIndex", data, param, priceString);
}

KLineIndexManager::Result KLineIndexManager::getRSIIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param, const std::string& priceString) {
  return withKey(luaRsiCode(), "RSIIndex", data, param, priceString);
}

KLineIndexManager::Result KLineIndexManager::getBBIIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param, const std::string& priceString) {
  return withKey(luaBbiCode(), "BBIIndex", data, param, priceString);
}

KLineIndexManager::Result KLineIndexManager::getMAVOLIndexWith(const std::vector<KZVolumeRecord>& data,
                                                   const boost::json::value& param, const std::string& priceString) {
  return withKey(luaMavolCode(), "MAVOLIndex", data, param, priceString);
}

KLineIndexManager::Result KLineIndexManager::getMikeIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param,
                                                   const std::string& highPriceString,
                                                   const std::string& lowPriceString,
                                                   const std::string& closePriceString) {
  return withKeys(luaMikeCode(), "MIKEIndex", data, param, highPriceString, lowPriceString, closePriceString);
}

KLineIndexManager::Result KLineIndexManager::getKDJIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param,
                                                   const std::string& highPriceString,
                                                   const std::string& lowPriceString,
                                                   const std::string& closePriceString) {
  return withKeys(luaKdjCode(), "KDJIndex", data, param, lowPriceString, highPriceString, closePriceString);
}

KLineIndexManager::Result KLineIndexManager::getAtrIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param,
                                                   const std::string& highPriceString,
                                                   const std::string& lowPriceString,
                                                   const std::string& closePriceString) {
  return withKeys(luaAtrCode(), "ATRIndex", data, param, lowPriceString, highPriceString, closePriceString);
}

KLineIndexManager::Result KLineIndexManager::getTDIndexWith(const std::vector<KZBarRecord>& data,
                                                   const boost::json::value& param,
                                                   const std::string& highPriceString,
                                                   const std::string& lowPriceString,
                                                   const std::string& closePriceString) {
  return withKeys(luaTdCode(), "TDIndex", data, param, lowPriceString, closePriceString, highPriceString);
}
