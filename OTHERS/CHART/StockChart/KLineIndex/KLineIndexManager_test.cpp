#include "CHART/StockChart/KLineIndex/KLineIndexManager.h"
#include "support/BuildPaths.h"

#include "support/IndicatorReference.h"
#include "support/LogCapture.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

namespace {

namespace ref = indicator_reference;
namespace json = boost::json;
using ref::E;

std::filesystem::path bundle() { return std::filesystem::path(testsupport::sourceDir()) / "RESOURCES" / "IndexLuaCode"; }

using testsupport::LogCapture;

std::vector<KZBarRecord> closes(std::initializer_list<const char*> texts) {
  std::vector<KZBarRecord> bars;
  for (const char* t : texts) bars.push_back({t, t, t, t});
  return bars;
}

json::value ints(std::initializer_list<int64_t> values) {
  json::array a;
  for (auto v : values) a.emplace_back(v);
  return a;
}

// Every bar has exactly the reference's titles, each within a relative 1e-9 (EMPTY exactly).
void expectRows(const KLineIndexManager::Result& result, const ref::Rows& expected, const std::string& what) {
  ASSERT_TRUE(result.has_value()) << what;
  ASSERT_TRUE(result->is_array()) << what;
  const auto& rows = result->get_array();
  ASSERT_EQ(rows.size(), expected.size()) << what;
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(rows[i].is_object()) << what << " bar " << i;
    const auto& row = rows[i].get_object();
    ASSERT_EQ(row.size(), expected[i].size()) << what << " bar " << i;
    for (const auto& [title, want] : expected[i]) {
      const auto* got = row.if_contains(title);
      ASSERT_NE(got, nullptr) << what << " bar " << i << " lacks " << title;
      const double value = got->to_number<double>();
      ASSERT_TRUE(std::isfinite(value)) << what << " bar " << i << " " << title;
      if (want == E) {
        ASSERT_EQ(value, E) << what << " bar " << i << " " << title;
      } else {
        ASSERT_NEAR(value, want, 1e-9 * std::max(1.0, std::abs(want))) << what << " bar " << i << " " << title;
      }
    }
  }
}

class KLineIndexManagerTest : public ::testing::Test {
 protected:
  KLineIndexManager manager{bundle()};
};

TEST_F(KLineIndexManagerTest, MovingAverageOverTextClosesLeavesEmptyUntilThePeriodIsFull) {
  auto result = manager.getMAIndexWith(closes({"1", "2", "3", "4", "10"}), ints({3}), "close");
  expectRows(result, {{{"MA3", E}}, {{"MA3", E}}, {{"MA3", 2}}, {{"MA3", 3}}, {{"MA3", 17.0 / 3}}}, "MA3");
}

TEST_F(KLineIndexManagerTest, PricesCompareAsNumbersNotText) {
  // As text "9.5" sorts above "10.2"; the highest high must still be 10.2.
  std::vector<KZBarRecord> bars = {{"9.3", "9.3", "9.5", "9.1"}, {"10.0", "10.0", "10.2", "9.0"}};
  auto result = manager.getMikeIndexWith(bars, json::value(2), "high", "low", "close");
  ASSERT_TRUE(result);
  EXPECT_NEAR(result->at(1).at("sr").to_number<double>(), 2 * 10.2 - 9.0, 1e-12);
  EXPECT_NEAR(result->at(1).at("mr").to_number<double>(), (10.2 + 9.0 + 10.0) / 3 + 1.2, 1e-12);
}

TEST_F(KLineIndexManagerTest, TitlesCarryWholeNumberPeriods) {
  for (const json::value& param : {ints({5, 10, 20, 40}), json::value(json::array{5.0, 10.0, 20.0, 40.0})}) {
    auto result = manager.getMAIndexWith(closes({"1", "2"}), param, "close");
    ASSERT_TRUE(result);
    std::set<std::string> titles;
    for (const auto& member : result->at(0).as_object()) titles.insert(member.key());
    EXPECT_EQ(titles, (std::set<std::string>{"MA5", "MA10", "MA20", "MA40"})) << json::serialize(param);
  }
  auto edited = manager.getEMAIndexWith(closes({"1"}), ints({7, 10, 20, 40}), "close");
  ASSERT_TRUE(edited);
  EXPECT_TRUE(edited->at(0).as_object().contains("EMA7"));
}

// Every indicator over the 500-bar fixture against the plain C++ formula.
TEST_F(KLineIndexManagerTest, EveryIndicatorMatchesItsReferenceOverFiveHundredBars) {
  const ref::Bars bars = ref::makeBars(500);
  const json::value kdj = {{"n", 9}, {"m1", 3}, {"m2", 3}};
  struct Case {
    const char* name;
    std::function<KLineIndexManager::Result()> run;
    ref::Rows expected;
  };
  const std::vector<Case> cases = {
      {"MA", [&] { return manager.getMAIndexWith(bars.records, ints({5, 10, 20, 40}), "close"); },
       ref::ma(bars.close, {5, 10, 20, 40}, "MA")},
      {"EMA", [&] { return manager.getEMAIndexWith(bars.records, ints({5, 10, 20, 40}), "close"); },
       ref::ema(bars.close, {5, 10, 20, 40})},
      {"BOLL", [&] { return manager.getBOLLIndexWith(bars.records, {{"SD", 12}, {"WIDTH", 2}}, "close"); },
       ref::boll(bars.close, 12, 2)},
      {"MACD", [&] { return manager.getMACDIndexWith(bars.records, {{"SHORT", 12}, {"LONG", 26}, {"M", 9}}, "close"); },
       ref::macd(bars.close, 12, 26, 9)},
      {"KDJ", [&] { return manager.getKDJIndexWith(bars.records, kdj, "high", "low", "close"); },
       ref::kdj(bars, 9, 3, 3)},
      {"RSI", [&] { return manager.getRSIIndexWith(bars.records, ints({6, 12, 24}), "close"); },
       ref::rsi(bars.close, {6, 12, 24})},
      {"MIKE", [&] { return manager.getMikeIndexWith(bars.records, json::value(12), "high", "low", "close"); },
       ref::mike(bars, 12)},
      {"BBI", [&] { return manager.getBBIIndexWith(bars.records, ints({3, 6, 9}), "close"); },
       ref::bbi(bars.close, {3, 6, 9})},
      {"ATR", [&] { return manager.getAtrIndexWith(bars.records, json::value(24), "high", "low", "close"); },
       ref::atr(bars, 24)},
      {"TD", [&] { return manager.getTDIndexWith(bars.records, json::value(9), "high", "low", "close"); },
       ref::td(bars, 9)},
      {"MAVOL", [&] { return manager.getMAVOLIndexWith(bars.volumes, ints({5, 10, 20, 40}), "volum"); },
       ref::ma(bars.volume, {5, 10, 20, 40}, "MAVOL")},
  };
  for (const auto& c : cases) expectRows(c.run(), c.expected, c.name);

  // The fixture must exercise the TD signals, or the TD comparison proves little.
  const auto tdRows = ref::td(bars, 9);
  EXPECT_TRUE(std::any_of(tdRows.begin(), tdRows.end(), [](auto& r) { return r.at("arrow") != 0; }));
}

// The scripts read the keys in the order the calculator hands them over: naming high as low
// (and the reverse) must change what comes out.
TEST_F(KLineIndexManagerTest, ScriptsReadTheirKeysInTheCalculatorsOrder) {
  const ref::Bars bars = ref::makeBars(500, 777);
  using Calc = KLineIndexManager::Result (KLineIndexManager::*)(const std::vector<KZBarRecord>&, const json::value&,
                                                                const std::string&, const std::string&,
                                                                const std::string&);
  struct Case {
    const char* name;
    Calc calc;
    json::value param;
  };
  const std::vector<Case> cases = {{"KDJ", &KLineIndexManager::getKDJIndexWith, {{"n", 9}, {"m1", 3}, {"m2", 3}}},
                                   {"ATR", &KLineIndexManager::getAtrIndexWith, json::value(24)},
                                   {"TD", &KLineIndexManager::getTDIndexWith, json::value(9)},
                                   {"MIKE", &KLineIndexManager::getMikeIndexWith, json::value(12)}};
  for (const auto& c : cases) {
    auto straight = (manager.*c.calc)(bars.records, c.param, "high", "low", "close");
    auto swapped = (manager.*c.calc)(bars.records, c.param, "low", "high", "close");
    ASSERT_TRUE(straight && swapped) << c.name;
    EXPECT_NE(json::serialize(*straight), json::serialize(*swapped)) << c.name;
  }
  // TD is the one whose close key sits between the two others.
  auto closeAsHigh = manager.getTDIndexWith(bars.records, json::value(9), "close", "low", "high");
  expectRows(manager.getTDIndexWith(bars.records, json::value(9), "high", "low", "close"), ref::td(bars, 9), "TD");
  EXPECT_NE(json::serialize(*closeAsHigh), json::serialize(*manager.getTDIndexWith(bars.records, json::value(9),
                                                                                   "high", "low", "close")));
}

TEST_F(KLineIndexManagerTest, AnEmptyBarListGivesAnEmptyArrayFromEveryScript) {
  const std::vector<KZBarRecord> none;
  const json::value kdj = {{"n", 9}, {"m1", 3}, {"m2", 3}};
  const std::vector<std::pair<const char*, KLineIndexManager::Result>> results = {
      {"MA", manager.getMAIndexWith(none, ints({5}), "close")},
      {"EMA", manager.getEMAIndexWith(none, ints({5}), "close")},
      {"BOLL", manager.getBOLLIndexWith(none, {{"SD", 12}, {"WIDTH", 2}}, "close")},
      {"MACD", manager.getMACDIndexWith(none, {{"SHORT", 12}, {"LONG", 26}, {"M", 9}}, "close")},
      {"KDJ", manager.getKDJIndexWith(none, kdj, "high", "low", "close")},
      {"RSI", manager.getRSIIndexWith(none, ints({6}), "close")},
      {"MIKE", manager.getMikeIndexWith(none, json::value(12), "high", "low", "close")},
      {"BBI", manager.getBBIIndexWith(none, ints({3, 6, 9}), "close")},
      {"ATR", manager.getAtrIndexWith(none, json::value(24), "high", "low", "close")},
      {"TD", manager.getTDIndexWith(none, json::value(9), "high", "low", "close")},
      {"MAVOL", manager.getMAVOLIndexWith({}, ints({5}), "volum")},
  };
  for (const auto& [name, result] : results) {
    ASSERT_TRUE(result) << name;
    EXPECT_TRUE(result->is_array() && result->get_array().empty()) << name << ": " << json::serialize(*result);
  }
}

// Flat prices (0/0 in RSI and KDJ), periods of 0 and text that is no number: every value is
// finite and every bar still has every title.
TEST_F(KLineIndexManagerTest, DegenerateInputNeverGivesNaNOrMissingTitles) {
  const auto flat = closes({"1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5"});
  expectRows(manager.getRSIIndexWith(flat, ints({3}), "close"),
             {{{"RSI3", E}}, {{"RSI3", E}}, {{"RSI3", E}}, {{"RSI3", 50}}, {{"RSI3", 50}}, {{"RSI3", 50}},
              {{"RSI3", 50}}, {{"RSI3", 50}}},
             "flat RSI");
  auto kdj = manager.getKDJIndexWith(flat, {{"n", 3}, {"m1", 3}, {"m2", 3}}, "high", "low", "close");
  ASSERT_TRUE(kdj);
  EXPECT_EQ(kdj->at(7).at("k").to_number<double>(), 50);

  const auto rows = [](size_t n, ref::Rows::value_type row) { return ref::Rows(n, row); };
  expectRows(manager.getMAIndexWith(flat, ints({0}), "close"), rows(8, {{"MA0", E}}), "MA0");
  expectRows(manager.getBOLLIndexWith(flat, {{"SD", 0}, {"WIDTH", 2}}, "close"), rows(8, {{"m", E}, {"t", E}, {"b", E}}),
             "BOLL SD 0");
  expectRows(manager.getMACDIndexWith(flat, {{"SHORT", 12}}, "close"), rows(8, {{"DIFF", E}, {"DEA", E}, {"STICK", E}}),
             "MACD without LONG and M");
  expectRows(manager.getAtrIndexWith(flat, json::value(-1), "high", "low", "close"), rows(8, {{"tr", 0}, {"atr", E}}),
             "ATR -1");
  expectRows(manager.getMAIndexWith(closes({"abc", "", "2"}), ints({1}), "close"), {{{"MA1", 0}}, {{"MA1", 0}}, {{"MA1", 2}}},
             "text that is no number counts as 0");
}

TEST_F(KLineIndexManagerTest, TwoCalculationsShareNoGlobals) {
  manager.setLuaMaCode("counter = (counter or 0) + 1 function MAIndex() seen = (seen or 0) + 1 "
                       "return {{counter = counter, seen = seen}} end");
  for (int round = 0; round < 2; ++round) {
    auto result = manager.getMAIndexWith({}, ints({5}), "close");
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, json::parse(R"([{"counter":1.0,"seen":1.0}])").as_array()) << json::serialize(*result);
  }
}

TEST_F(KLineIndexManagerTest, ScriptsSeeOnlyTheSafeLibraries) {
  manager.setLuaMaCode(
      "function MAIndex() local r = {} for _, n in ipairs({'io', 'os', 'dofile', 'loadfile', 'require', 'package', "
      "'debug', 'string', 'table', 'math'}) do r[n] = type(_G[n]) end return r end");
  auto result = manager.getMAIndexWith({}, ints({5}), "close");
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, json::parse(R"({"io":"nil","os":"nil","dofile":"nil","loadfile":"nil","require":"nil",
                                     "package":"nil","debug":"nil","string":"table","table":"table","math":"table"})"));
}

TEST_F(KLineIndexManagerTest, AMissingLibraryGivesNoneWithOneLoadErrorEachTime) {
  const auto folder = std::filesystem::temp_directory_path() / "vuvuz-indexlua-nolib";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(bundle() / "MA.lua", folder / "MA.lua", std::filesystem::copy_options::overwrite_existing);
  KLineIndexManager broken(folder);
  EXPECT_EQ(broken.luaMaCode().rfind("(null) ", 0), 0u);
  for (int round = 0; round < 2; ++round) {
    LogCapture log;
    EXPECT_FALSE(broken.getMAIndexWith(closes({"1", "2"}), ints({1}), "close"));
    EXPECT_EQ(log.lines().size(), 1u) << "round " << round;
  }
  std::filesystem::remove_all(folder);
}

TEST_F(KLineIndexManagerTest, AScriptErrorGivesNoneQuietly) {
  struct Case {
    const char* name;
    const char* source;
  };
  const Case cases[] = {{"raises", "function MAIndex() error('boom') end"},
                        {"undefined function", "x = 1"},
                        {"compares text with a number", "function MAIndex(d) return d[1].close < 1 end"}};
  for (const auto& c : cases) {
    manager.setLuaMaCode(c.source);
    LogCapture log;
    EXPECT_FALSE(manager.getMAIndexWith(closes({"1"}), ints({1}), "close")) << c.name;
    EXPECT_TRUE(log.lines().empty()) << c.name;
  }
}

TEST_F(KLineIndexManagerTest, ARunawayScriptIsStoppedAndLoggedOnce) {
  const char* sources[] = {"function MAIndex() while true do end end",
                           "function MAIndex() while true do pcall(function() while true do end end) end end",
                           "while true do end"};
  for (const char* source : sources) {
    manager.setLuaMaCode(source);
    LogCapture log;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(manager.getMAIndexWith(closes({"1"}), ints({1}), "close")) << source;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << source;
    EXPECT_EQ(log.lines().size(), 1u) << source;
  }
}

TEST_F(KLineIndexManagerTest, NonFiniteNumbersFromAScriptBecomeTheEmptyMarker) {
  manager.setLuaMaCode("function MAIndex() return {{a = 0/0, b = 1/0, c = -1/0, d = 2}} end");
  auto result = manager.getMAIndexWith({}, ints({1}), "close");
  ASSERT_TRUE(result);
  expectRows(result, {{{"a", E}, {"b", E}, {"c", E}, {"d", 2}}}, "non-finite");
}

}  // namespace
