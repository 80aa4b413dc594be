#include "CHART/StockChart/KLineIndex/KLineIndexSession.h"

#include "CHART/Model/KLineData.h"
#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"
#include "Foundation/Log.h"
#include "Foundation/ShortText.h"
#include "Lua/LuaState.h"

#include <lua.hpp>

namespace {

// Every bar of every indicator is compared on each tick: price texts are short, compared inline.
bool samePrices(const KZBarRecord& kept, const KLineData& bar) {
  using foundation::sameText;
  return sameText(kept.close, bar.kzClose()) && sameText(kept.open, bar.kzOpen()) && sameText(kept.high, bar.kzHigh()) &&
         sameText(kept.low, bar.kzLow());
}

void pushSessionText(lua_State* L, const std::string& text) { lua_pushlstring(L, text.data(), text.size()); }

void pushPrices(lua_State* L, const KLineData& bar) {
  lua_createtable(L, 0, 4);
  pushSessionText(L, bar.kzOpen());
  lua_setfield(L, -2, "open");
  pushSessionText(L, bar.kzClose());
  lua_setfield(L, -2, "close");
  pushSessionText(L, bar.kzHigh());
  lua_setfield(L, -2, "high");
  pushSessionText(L, bar.kzLow());
  lua_setfield(L, -2, "low");
}

void pushVolume(lua_State* L, const KLineData& bar) {
  lua_createtable(L, 0, 1);
  lua_pushnumber(L, bar.kzVolume());
  lua_setfield(L, -2, "volum");
}

}  // namespace

KLineIndexSession::KLineIndexSession(Spec spec) : spec_(std::move(spec)) {}
KLineIndexSession::~KLineIndexSession() = default;

std::size_t KLineIndexSession::firstDifference(const Bars& bars, std::size_t from) const {
  const std::size_t kept = spec_.volumes ? volumes_.size() : prices_.size();
  const std::size_t n = std::min(kept, bars.size());
  for (std::size_t i = std::min(from, n); i < n; ++i) {
    const KLineData& bar = *bars[i];
    if (spec_.volumes ? volumes_[i] != bar.kzVolume() : !samePrices(prices_[i], bar)) return i;
  }
  return n;
}

void KLineIndexSession::remember(const Bars& bars, std::size_t from) {
  if (spec_.volumes) {
    volumes_.resize(from);
    for (std::size_t i = from; i < bars.size(); ++i) volumes_.push_back(bars[i]->kzVolume());
  } else {
    prices_.resize(from);
    for (std::size_t i = from; i < bars.size(); ++i) {
      const KLineData& bar = *bars[i];
      prices_.push_back({bar.kzOpen(), bar.kzClose(), bar.kzHigh(), bar.kzLow()});
    }
  }
}

void KLineIndexSession::update(const Bars& bars, std::optional<boost::json::array>& records, std::size_t unchangedBefore) {
  const std::size_t kept = spec_.volumes ? volumes_.size() : prices_.size();
  // The scripts kept their state before the previous run's last bar: they can resume there.
  const std::size_t resume = kept > 1 ? kept - 1 : 0;
  const bool resumable = state_ && records && records->size() == kept && resume > 0 && bars.size() >= kept &&
                         firstDifference(bars, unchangedBefore) >= resume;
  resumedFrom_.reset();
  if (run(bars, resumable ? resume : 0, records)) {
    if (resumable) resumedFrom_ = resume;
  } else {
    state_.reset();
    records.reset();
    prices_.clear();
    volumes_.clear();
  }
}

bool KLineIndexSession::run(const Bars& bars, std::size_t from, std::optional<boost::json::array>& records) {
  if (from == 0) {
    state_ = std::make_unique<lua::LuaState>(kzIndexInstructionBudget(bars.size()));
    const lua::Status loaded = state_->run(spec_.source, "=IndexLuaCode");
    if (!loaded.ok) {
      foundation::log::error("{}", loaded.error);
      return false;
    }
    lua_State* L = state_->get();
    lua_newtable(L);
    dataRef_ = luaL_ref(L, LUA_REGISTRYINDEX);
  } else {
    state_->grantInstructions(kzIndexInstructionBudget(bars.size() - from));
  }
  barsRun_ = bars.size() - from;
  std::optional<boost::json::value> tail;
  const lua::Status called = state_->callGlobal("resumeIndex", [&](lua_State* L) {
    pushSessionText(L, spec_.function);
    lua_pushinteger(L, static_cast<lua_Integer>(from + 1));
    lua_rawgeti(L, LUA_REGISTRYINDEX, dataRef_);
    // The kept table: bars before `from` stay as they are, the rest are written again (bars are
    // only ever added between resumed runs, never taken away).
    for (std::size_t i = from; i < bars.size(); ++i) {
      if (spec_.volumes) pushVolume(L, *bars[i]);
      else pushPrices(L, *bars[i]);
      lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    for (const auto& key : spec_.keys) pushSessionText(L, key);
    lua::pushJSON(L, spec_.param);
    return static_cast<int>(3 + spec_.keys.size() + 1);
  }, tail);
  if (!called.ok || !tail || !tail->is_array() || tail->as_array().size() != bars.size() - from) {
    if (!called.ok && called.stoppedByLimit) foundation::log::error("{}: {}", spec_.function, called.error);
    return false;
  }
  kzReplaceNonFinite(*tail);
  if (from == 0) {
    records = std::move(tail->as_array());
  } else {
    records->resize(from);
    for (auto& record : tail->as_array()) records->push_back(std::move(record));
  }
  remember(bars, from);
  return true;
}
