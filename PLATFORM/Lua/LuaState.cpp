#include "Lua/LuaState.h"

#include "Foundation/Assert.h"

#include <lua.hpp>

#include <boost/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace lua {
namespace {

// The hook runs every this many instructions; small enough to stop a loop promptly, large
// enough to cost nothing measurable.
constexpr int kHookStep = 1000;

LuaState*& owner(lua_State* L) { return *static_cast<LuaState**>(lua_getextraspace(L)); }

std::string errorText(lua_State* L, int index) {
  size_t len = 0;
  if (const char* text = lua_tolstring(L, index, &len)) return std::string(text, len);
  return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

struct CallRequest {
  const char* name;
  const LuaState::ArgumentPusher* pushArguments;
};

// A table key as text, without lua_tolstring (which would change the key under lua_next).
std::optional<std::string> keyText(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TSTRING: {
      size_t len = 0;
      const char* text = lua_tolstring(L, index, &len);
      return std::string(text, len);
    }
    case LUA_TNUMBER: {
      char buffer[64];
      if (lua_isinteger(L, index)) {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(lua_tointeger(L, index)));
      } else {
        std::snprintf(buffer, sizeof buffer, "%.14g", static_cast<double>(lua_tonumber(L, index)));
      }
      return std::string(buffer);
    }
    case LUA_TBOOLEAN:
      return std::string(lua_toboolean(L, index) ? "true" : "false");
    default:
      return std::nullopt;
  }
}

// The sequence length when the table's keys are exactly 1..n, otherwise none.
std::optional<lua_Integer> sequenceLength(lua_State* L, int index) {
  const auto n = static_cast<lua_Integer>(lua_rawlen(L, index));
  lua_Integer keys = 0;
  bool sequence = true;
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    lua_pop(L, 1);
    int isInteger = 0;
    const lua_Integer k = lua_tointegerx(L, -1, &isInteger);
    if (lua_type(L, -1) != LUA_TNUMBER || !isInteger || k < 1 || k > n) sequence = false;
    ++keys;
  }
  if (!sequence || keys != n) return std::nullopt;
  return n;
}

bool convert(lua_State* L, int index, boost::json::value& out, int depthLeft, std::string& error) {
  switch (lua_type(L, index)) {
    case LUA_TNUMBER:
      out = static_cast<double>(lua_tonumber(L, index));
      return true;
    case LUA_TSTRING: {
      size_t len = 0;
      const char* text = lua_tolstring(L, index, &len);
      out.emplace_string().assign(text, len);
      return true;
    }
    case LUA_TBOOLEAN:
      out = lua_toboolean(L, index) != 0;
      return true;
    case LUA_TTABLE:
      break;
    default:
      out = nullptr;
      return true;
  }
  if (depthLeft <= 0) {
    error = "table nested too deeply";
    return false;
  }
  if (!lua_checkstack(L, 4)) {
    error = "no stack space to convert a table";
    return false;
  }
  index = lua_absindex(L, index);
  if (auto n = sequenceLength(L, index)) {
    auto& array = out.emplace_array();
    array.resize(static_cast<size_t>(*n));
    for (lua_Integer k = 1; k <= *n; ++k) {
      lua_rawgeti(L, index, k);
      const bool ok = convert(L, -1, array[static_cast<size_t>(k - 1)], depthLeft - 1, error);
      lua_pop(L, 1);
      if (!ok) return false;
    }
    return true;
  }
  auto& object = out.emplace_object();
  lua_pushnil(L);
  while (lua_next(L, index) != 0) {
    if (auto key = keyText(L, -2)) {
      if (!convert(L, -1, object[*key], depthLeft - 1, error)) {
        lua_pop(L, 2);
        return false;
      }
    }
    lua_pop(L, 1);
  }
  return true;
}

}  // namespace

LuaState::LuaState(std::uint64_t instructionBudget) : budget_(instructionBudget) {
  L_ = luaL_newstate();
  OV_ASSERT(L_ != nullptr, "lua state could not be created");
  owner(L_) = this;
  luaL_requiref(L_, "_G", luaopen_base, 1);
  luaL_requiref(L_, LUA_TABLIBNAME, luaopen_table, 1);
  luaL_requiref(L_, LUA_STRLIBNAME, luaopen_string, 1);
  luaL_requiref(L_, LUA_MATHLIBNAME, luaopen_math, 1);
  lua_pop(L_, 4);
  // Nothing an indicator needs may reach files or the process.
  for (const char* name : {"dofile", "loadfile", "require", "io", "os", "package", "debug"}) {
    lua_pushnil(L_);
    lua_setglobal(L_, name);
  }
  lua_sethook(L_, &LuaState::countHook, LUA_MASKCOUNT, kHookStep);
  // A state lives for one calculation that mostly builds tables it keeps: collect less often.
  lua_gc(L_, LUA_GCSETPAUSE, 400);
}

LuaState::~LuaState() { lua_close(L_); }

void LuaState::countHook(lua_State* L, lua_Debug*) {
  LuaState* self = owner(L);
  self->instructions_ += kHookStep;
  if (self->instructions_ <= self->budget_) return;
  if (!self->stopped_) {
    self->stopped_ = true;
    // From now on every instruction raises, so a script cannot swallow the stop with pcall.
    lua_sethook(L, &LuaState::countHook, LUA_MASKCOUNT, 1);
  }
  luaL_error(L, "instruction budget exhausted");
}

Status LuaState::run(std::string_view source, const char* chunkName) {
  Status status;
  if (luaL_loadbufferx(L_, source.data(), source.size(), chunkName, "t") != LUA_OK ||
      lua_pcall(L_, 0, 0, 0) != LUA_OK) {
    status.ok = false;
    status.error = errorText(L_, -1);
    status.stoppedByLimit = stopped_;
    lua_pop(L_, 1);
  }
  return status;
}

int LuaState::protectedCall(lua_State* L) {
  auto* request = static_cast<CallRequest*>(lua_touserdata(L, 1));
  lua_settop(L, 0);
  if (lua_getglobal(L, request->name) != LUA_TFUNCTION) {
    return luaL_error(L, "global function '%s' not found", request->name);
  }
  const int count = (*request->pushArguments)(L);
  lua_call(L, count, 1);
  return 1;
}

Status LuaState::callGlobal(const char* name, const ArgumentPusher& pushArguments,
                            std::optional<boost::json::value>& result) {
  result.reset();
  Status status;
  CallRequest request{name, &pushArguments};
  lua_pushcfunction(L_, &LuaState::protectedCall);
  lua_pushlightuserdata(L_, &request);
  if (lua_pcall(L_, 1, 1, 0) != LUA_OK) {
    status.ok = false;
    status.error = errorText(L_, -1);
    status.stoppedByLimit = stopped_;
    lua_pop(L_, 1);
    return status;
  }
  std::string error;
  result = toJSON(L_, -1, &error);
  lua_pop(L_, 1);
  if (!error.empty()) {
    status.ok = false;
    status.error = error;
  }
  return status;
}

void pushJSON(lua_State* L, const boost::json::value& value) {
  switch (value.kind()) {
    case boost::json::kind::null:
      lua_pushnil(L);
      break;
    case boost::json::kind::bool_:
      lua_pushboolean(L, value.get_bool());
      break;
    case boost::json::kind::int64:
      lua_pushinteger(L, value.get_int64());
      break;
    case boost::json::kind::uint64:
      lua_pushinteger(L, static_cast<lua_Integer>(value.get_uint64()));
      break;
    case boost::json::kind::double_:
      lua_pushnumber(L, value.get_double());
      break;
    case boost::json::kind::string:
      lua_pushlstring(L, value.get_string().data(), value.get_string().size());
      break;
    case boost::json::kind::array: {
      const auto& array = value.get_array();
      luaL_checkstack(L, 3, "converting an array");
      lua_createtable(L, static_cast<int>(array.size()), 0);
      lua_Integer k = 1;
      for (const auto& element : array) {
        pushJSON(L, element);
        lua_rawseti(L, -2, k++);
      }
      break;
    }
    case boost::json::kind::object: {
      const auto& object = value.get_object();
      luaL_checkstack(L, 3, "converting an object");
      lua_createtable(L, 0, static_cast<int>(object.size()));
      for (const auto& member : object) {
        lua_pushlstring(L, member.key().data(), member.key().size());
        pushJSON(L, member.value());
        lua_rawset(L, -3);
      }
      break;
    }
  }
}

std::optional<boost::json::value> toJSON(lua_State* L, int index, std::string* error, int maxDepth) {
  if (lua_isnoneornil(L, index)) return std::nullopt;
  // One arena for the whole result: it is built once, read, and dropped as a whole.
  boost::json::value out(boost::json::make_shared_resource<boost::json::monotonic_resource>());
  std::string failure;
  if (!convert(L, index, out, maxDepth, failure)) {
    if (error) *error = failure;
    return std::nullopt;
  }
  return out;
}

}  // namespace lua
