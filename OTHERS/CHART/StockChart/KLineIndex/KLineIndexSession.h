#pragma once
// One indicator's interpreter, kept from one set of bars to the next with the bars it was
// given. When the new bars differ from the last ones only from the last bar on (a tick moved
// it, or bars were added), the script runs over those bars alone, from the state it kept before
// the last bar; any other change runs it over every bar. Either way the records equal a run over
// every bar. Main thread only.

#include "CHART/KZGraphics/GUtils/KZScriptRecords.h"

#include <boost/json/array.hpp>
#include <boost/json/value.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KLineData;
namespace lua {
class LuaState;
}

class KLineIndexSession {
 public:
  struct Spec {
    std::string source;              // the library and the indicator's script
    std::string function;            // "MAIndex" ...
    std::vector<std::string> keys;   // the record keys the function takes, in its order
    boost::json::value param;
    bool volumes = false;            // records of volumes ("volum") instead of prices
  };
  using Bars = std::vector<std::shared_ptr<KLineData>>;

  explicit KLineIndexSession(Spec spec);
  ~KLineIndexSession();
  KLineIndexSession(const KLineIndexSession&) = delete;
  KLineIndexSession& operator=(const KLineIndexSession&) = delete;

  const Spec& spec() const { return spec_; }
  // Brings `records` (what the last update left there) to one record per bar of `bars`; none
  // when the script fails, and the next update then runs over every bar. The caller vouches that
  // the bars before `unchangedBefore` are those of the last update as they were, so they are not
  // compared again (a tick on the newest bar passes its index).
  void update(const Bars& bars, std::optional<boost::json::array>& records, std::size_t unchangedBefore = 0);
  // How many bars the last update ran the script over (tests and benchmarks).
  std::size_t barsRun() const { return barsRun_; }
  // The first record the last update wrote again, when it carried on from the bars before.
  std::optional<std::size_t> resumedFrom() const { return resumedFrom_; }

 private:
  std::size_t firstDifference(const Bars& bars, std::size_t from) const;
  void remember(const Bars& bars, std::size_t from);
  bool run(const Bars& bars, std::size_t from, std::optional<boost::json::array>& records);

  Spec spec_;
  std::unique_ptr<lua::LuaState> state_;
  int dataRef_ = -2;  // the registry's reference to the bars table (LUA_NOREF)
  std::vector<KZBarRecord> prices_;
  std::vector<double> volumes_;
  std::size_t barsRun_ = 0;
  std::optional<std::size_t> resumedFrom_;
};
