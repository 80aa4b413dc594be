#pragma once
// The indicator calculator: runs an indicator's script (the shared library text, one blank, the
// indicator's text, from the "IndexLuaCode" resource folder) in a fresh interpreter per
// calculation and returns the script's result converted back, or none on any failure.
// One shared instance, used on the main thread only (the script sources are cached unguarded).

#include "CHART/KZGraphics/GUtils/KZScriptRecords.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Generous for any real bar list (the scripts take a few hundred instructions per bar), small
// enough that a runaway script gives the user-interface thread back within a fraction of a second.
std::uint64_t kzIndexInstructionBudget(size_t bars);
// A value the chart cannot draw (NaN, infinity) becomes "no value", throughout.
void kzReplaceNonFinite(boost::json::value& value);

class KLineIndexManager {
 public:
  // A result: one object per bar from series title to number (TD: "dir" and "arrow").
  using Result = std::optional<boost::json::value>;

  static KLineIndexManager& shareInstans();

  // A calculator reading its scripts from `bundleFolder` (the shared one uses the resources').
  explicit KLineIndexManager(std::filesystem::path bundleFolder);
  KLineIndexManager(const KLineIndexManager&) = delete;
  KLineIndexManager& operator=(const KLineIndexManager&) = delete;

  // Calculations ---
  // `param` is what the script sees: a list of integers, an object of integers, or one integer.
  Result getMAIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                        const std::string& priceString);
  Result getEMAIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                         const std::string& priceString);
  Result getBOLLIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                          const std::string& priceString);
  Result getMACDIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                          const std::string& priceString);
  Result getRSIIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                         const std::string& priceString);
  Result getBBIIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                         const std::string& priceString);
  Result getMAVOLIndexWith(const std::vector<KZVolumeRecord>& data, const boost::json::value& param,
                           const std::string& priceString);
  // The scripts take the keys in their own order: MIKE high, low, close; KDJ and ATR low,
  // high, close; TD low, close, high.
  Result getMikeIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                          const std::string& highPriceString, const std::string& lowPriceString,
                          const std::string& closePriceString);
  Result getKDJIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                         const std::string& highPriceString, const std::string& lowPriceString,
                         const std::string& closePriceString);
  Result getAtrIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                         const std::string& highPriceString, const std::string& lowPriceString,
                         const std::string& closePriceString);
  Result getTDIndexWith(const std::vector<KZBarRecord>& data, const boost::json::value& param,
                        const std::string& highPriceString, const std::string& lowPriceString,
                        const std::string& closePriceString);

  // Script sources, read once and kept (a file that cannot be read stands as "(null)") ---
  const std::string& luaMikeCode() { return source(luaMikeCode_, "MIKE"); }
  const std::string& luaMaCode() { return source(luaMaCode_, "MA"); }
  const std::string& luaMacdCode() { return source(luaMacdCode_, "MACD"); }
  const std::string& luaEmaCode() { return source(luaEmaCode_, "EMA"); }
  const std::string& luaMavolCode() { return source(luaMavolCode_, "MAVOL"); }
  const std::string& luaBbiCode() { return source(luaBbiCode_, "BBI"); }
  const std::string& luaBollCode() { return source(luaBollCode_, "BOLL"); }
  const std::string& luaKdjCode() { return source(luaKdjCode_, "KDJ"); }
  const std::string& luaRsiCode() { return source(luaRsiCode_, "RSI"); }
  const std::string& luaAtrCode() { return source(luaAtrCode_, "ATR"); }
  const std::string& luaTdCode() { return source(luaTdCode_, "TD"); }
  void setLuaMikeCode(std::string code) { luaMikeCode_ = std::move(code); }
  void setLuaMaCode(std::string code) { luaMaCode_ = std::move(code); }
  void setLuaMacdCode(std::string code) { luaMacdCode_ = std::move(code); }
  void setLuaEmaCode(std::string code) { luaEmaCode_ = std::move(code); }
  void setLuaMavolCode(std::string code) { luaMavolCode_ = std::move(code); }
  void setLuaBbiCode(std::string code) { luaBbiCode_ = std::move(code); }
  void setLuaBollCode(std::string code) { luaBollCode_ = std::move(code); }
  void setLuaKdjCode(std::string code) { luaKdjCode_ = std::move(code); }
  void setLuaRsiCode(std::string code) { luaRsiCode_ = std::move(code); }
  void setLuaAtrCode(std::string code) { luaAtrCode_ = std::move(code); }
  void setLuaTdCode(std::string code) { luaTdCode_ = std::move(code); }

 private:
  const std::string& source(std::optional<std::string>& field, const char* code);
  std::string readScript(const char* name) const;

  std::filesystem::path bundleFolder_;
  std::optional<std::string> luaMikeCode_, luaMaCode_, luaMacdCode_, luaEmaCode_, luaMavolCode_,
      luaBbiCode_, luaBollCode_, luaKdjCode_, luaRsiCode_, luaAtrCode_, luaTdCode_;
};
