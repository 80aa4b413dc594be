#pragma once
// The Lua bridge: a thin owner of one Lua 5.3 interpreter, the sandbox it opens, and the value
// conversions between the interpreter and JSON-shaped values.

#include <boost/json/value.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct lua_State;
struct lua_Debug;

namespace lua {

// What a protected step ended with. `stoppedByLimit` tells a runaway script from an ordinary error.
struct Status {
  bool ok = true;
  std::string error;
  bool stoppedByLimit = false;
};

// One fresh interpreter with only the base, table, string and math libraries; `dofile`,
// `loadfile`, `require`, `io` and `os` are absent. An instruction-count hook raises an error
// once the budget is spent, so no script can hold the calling thread. Owned by one caller and
// used on one thread; not copyable. Destruction closes the interpreter.
class LuaState {
 public:
  // Instructions a state may run across all its steps before the hook stops it.
  static constexpr std::uint64_t kDefaultInstructionBudget = 50'000'000;

  explicit LuaState(std::uint64_t instructionBudget = kDefaultInstructionBudget);
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  lua_State* get() const { return L_; }

  // Loads `source` as one text chunk (binary chunks are refused) and runs it.
  Status run(std::string_view source, const char* chunkName = "=chunk");

  // Calls the global function `name` with the arguments that `pushArguments` pushes (it returns
  // how many) and asks for one result, which `result` receives converted; a nil result, a
  // missing function or an error leaves it empty. The pushes run inside the protected call, so
  // an out-of-memory error there is an error status, not an abort.
  using ArgumentPusher = std::function<int(lua_State*)>;
  Status callGlobal(const char* name, const ArgumentPusher& pushArguments,
                    std::optional<boost::json::value>& result);

  std::uint64_t instructionsRun() const { return instructions_; }
  // A state kept for more than one step: the next steps get `budget` instructions afresh (a
  // state once stopped stays stopped).
  void grantInstructions(std::uint64_t budget) {
    budget_ = budget;
    instructions_ = 0;
  }

 private:
  static void countHook(lua_State* L, lua_Debug* ar);
  static int protectedCall(lua_State* L);

  lua_State* L_ = nullptr;
  std::uint64_t budget_;
  std::uint64_t instructions_ = 0;
  bool stopped_ = false;
};

// Conversions ---
// JSON to Lua: text to a string, an integer to a Lua integer, a double to a float, an array to a
// table keyed 1..n, an object to a table keyed by its member names, null to nil.
void pushJSON(lua_State* L, const boost::json::value& value);

// Lua to JSON, for the value at `index`: nil gives none; every number a double; a string a
// string; a boolean a bool; a table whose keys are exactly 1..n an array (key k at index k-1,
// so an empty table is an empty array); any other table an object with its keys as text.
// Functions and other values become null. Tables nested deeper than `maxDepth` (or cycles)
// give none and an error text.
std::optional<boost::json::value> toJSON(lua_State* L, int index, std::string* error = nullptr,
                                         int maxDepth = 32);

}  // namespace lua
