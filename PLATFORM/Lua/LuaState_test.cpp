#include "Lua/LuaState.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <lua.hpp>

namespace {

namespace json = boost::json;

// Runs `source`, then calls f(arg) and returns what came back.
std::optional<json::value> callWith(const char* source, const json::value& arg, lua::Status* status = nullptr) {
  lua::LuaState state;
  EXPECT_TRUE(state.run(source).ok) << source;
  std::optional<json::value> result;
  auto s = state.callGlobal("f", [&](lua_State* L) { lua::pushJSON(L, arg); return 1; }, result);
  if (status) *status = s;
  return result;
}

TEST(LuaStateTest, ArgumentsKeepIntegersApartFromFloats) {
  struct Case {
    json::value arg;
    const char* seen;
  };
  const Case cases[] = {
      {json::value(5), "integer"},       {json::value(5.0), "float"},   {json::value("5"), "string"},
      {json::value(true), "boolean"},    {json::value(nullptr), "nil"}, {json::array{1, 2}, "table"},
      {json::object{{"a", 1}}, "table"},
  };
  for (const auto& c : cases) {
    auto result = callWith("function f(x) return math.type(x) or type(x) end", c.arg);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, json::value(c.seen)) << json::serialize(c.arg);
  }
  auto title = callWith("function f(p) return 'MA' .. p[1] end", json::array{5});
  EXPECT_EQ(*title, json::value("MA5"));
}

TEST(LuaStateTest, ResultsConvertBackByShape) {
  struct Case {
    const char* returned;
    const char* expected;  // JSON text, or empty for none
  };
  const Case cases[] = {
      {"nil", ""},
      {"3", "3.0"},
      {"'text'", R"("text")"},
      {"{}", "[]"},
      {"{10, 20, 30}", "[10.0, 20.0, 30.0]"},
      {"{a = 1, b = 'x'}", R"({"a": 1.0, "b": "x"})"},
      {"{[1] = 'a', [3] = 'c'}", R"({"1": "a", "3": "c"})"},
      {"{[0] = 'zero'}", R"({"0": "zero"})"},
      {"{{MA5 = 1.5}, {MA5 = 2}}", R"([{"MA5": 1.5}, {"MA5": 2.0}])"},
      {"{[1.5] = true}", R"({"1.5": true})"},
  };
  for (const auto& c : cases) {
    const std::string source = std::string("function f() return ") + c.returned + " end";
    auto result = callWith(source.c_str(), nullptr);
    if (*c.expected == '\0') {
      EXPECT_FALSE(result) << c.returned;
    } else {
      ASSERT_TRUE(result) << c.returned;
      EXPECT_EQ(*result, json::parse(c.expected)) << c.returned << " gave " << json::serialize(*result);
    }
  }
}

TEST(LuaStateTest, ACyclicTableGivesNoneAndAnError) {
  lua::Status status;
  auto result = callWith("function f() local t = {} t.self = t return t end", nullptr, &status);
  EXPECT_FALSE(result);
  EXPECT_FALSE(status.ok);
}

TEST(LuaStateTest, FailuresAreStatusesNotCrashes) {
  lua::LuaState state;
  EXPECT_FALSE(state.run("this is not lua").ok);
  EXPECT_FALSE(state.run("\x1bLua\x53", "=binary").ok) << "binary chunks are refused";
  std::optional<json::value> result;
  auto missing = state.callGlobal("nowhere", [](lua_State*) { return 0; }, result);
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.stoppedByLimit);
  EXPECT_NE(missing.error.find("nowhere"), std::string::npos);
}

TEST(LuaStateTest, TheBudgetStopsLoopsEvenWhenTheyCatchErrors) {
  const char* loops[] = {"function f() while true do end end",
                         "function f() while true do pcall(function() while true do end end) end end",
                         "function f() local t = {} for i = 1, 1e12 do t[i % 10] = i end end"};
  for (const char* source : loops) {
    lua::LuaState state(200'000);
    ASSERT_TRUE(state.run(source).ok);
    std::optional<json::value> result;
    auto status = state.callGlobal("f", [](lua_State*) { return 0; }, result);
    EXPECT_FALSE(status.ok) << source;
    EXPECT_TRUE(status.stoppedByLimit) << source;
    EXPECT_LT(state.instructionsRun(), 1'000'000u) << source;
  }
}

}  // namespace
