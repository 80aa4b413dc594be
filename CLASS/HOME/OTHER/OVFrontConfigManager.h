#pragma once
// The process-wide cache of front configuration: rule texts, reward tiers and other values the
// product team edits on the back end, thirteen entries addressed by type. Fetched all at creation
// and again after a language change (`config`); a reader that finds no value fetches it first.
// Values live in memory only. Main thread only.

#include "HOME/OTHER/OVFrontConfigModel.h"

#include <boost/json/value.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class OVFrontConfigManager {
 public:
  using ResultBlock = std::function<void(const std::optional<boost::json::value>& result)>;

  // Made on first use; creation runs config().
  static OVFrontConfigManager& sharedManager();
  OVFrontConfigManager(const OVFrontConfigManager&) = delete;
  OVFrontConfigManager& operator=(const OVFrontConfigManager&) = delete;

  // Drops every value and fetches all thirteen again.
  void config();
  // Fetches the values of `models` (records of this cache): the configuration and the text
  // endpoint in parallel, each even when it has no key to ask for; `completion` runs on the main
  // queue once both have answered, whatever the outcome.
  void requestFrontConfig(const std::vector<std::shared_ptr<OVFrontConfigModel>>& models,
                          std::function<void()> completion);

  // Delivers the value of `type`: a held value calls start, value and end before returning;
  // otherwise start runs at once and value and end once a fetch has ended (none when it failed).
  // A type without a record calls nothing.
  void getResultWithType(std::int64_t type, ResultBlock resultBlock);
  void getResultWithType(std::int64_t type, ResultBlock resultBlock, std::function<void()> startBlock,
                         std::function<void()> endBlock);

  const std::vector<std::shared_ptr<OVFrontConfigModel>>& modelsArray() const { return modelsArray_; }

  // JSON text holding an array or an object, decoded; none for anything else.
  static std::optional<boost::json::value> json2Object(const boost::json::value* value);

  // Tests: forgets the instance (the next sharedManager() makes a new one).
  static void resetForTesting();

 private:
  OVFrontConfigManager() = default;
  void handleConfigAnswer(const boost::json::object& data, const std::vector<std::string>& keys);
  void handleTextAnswer(const boost::json::object& data, const std::vector<std::string>& keys);

  std::vector<std::shared_ptr<OVFrontConfigModel>> modelsArray_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
