#pragma once
// The market-movers catalogue (type strings, tab titles, column titles) and the process-wide
// fluctuation poll: every 300 seconds it asks for the newest fluctuation item and announces one
// it has not announced before ("kMarketFluctuationShowNotification"). One instance; main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace foundation {
class Timer;
}
struct OVMarketsTrackingListModel;
struct OVMarketsTrackingTypeModel;

inline constexpr const char* kMarketFluctuationShowNotification = "kMarketFluctuationShowNotification";
inline constexpr const char* kMarketFluctuationHideNotification = "kMarketFluctuationHideNotification";

class OVMarketsTrackingManager {
 public:
  static constexpr double kPollInterval = 300;
  static constexpr std::uint64_t kUnknownType = 5;

  static OVMarketsTrackingManager& sharedManager();

  // Catalogue ---
  static const std::vector<std::string>& typeStrings();
  // Five fresh tabs with their localised titles; only the first is selected.
  static std::vector<std::shared_ptr<OVMarketsTrackingTypeModel>> typeModels();
  // The index among typeStrings(), or 5 for any other text.
  static std::uint64_t typeWithString(const std::string& type);
  // Left, centre and right column titles of a type; three empty texts above 4.
  static std::vector<std::string> headerTitlesWithType(std::uint64_t type);

  // Poll ---
  // (Re)starts the poll: one at once, then one every 300 s; never more than one timer.
  void startNotifying();
  void requestMarketFluctuation();

  // Today's date ("yyyy-MM-dd") at the moment it is read, unless one was set.
  std::string fluctuationHeaderTitle() const;
  void setFluctuationHeaderTitle(std::string title) { fluctuationHeaderTitle_ = std::move(title); }
  const std::shared_ptr<foundation::Timer>& timer() const { return timer_; }
  // The newest item announced; setting it stores its id under "kAITrackingKey" (none or an empty
  // id removes the key).
  const std::shared_ptr<OVMarketsTrackingListModel>& lastModel() const { return lastModel_; }
  void setLastModel(std::shared_ptr<OVMarketsTrackingListModel> model);

  // Stops the poll and reads the stored id again, as a new process would.
  void reloadForTesting();

  OVMarketsTrackingManager(const OVMarketsTrackingManager&) = delete;
  OVMarketsTrackingManager& operator=(const OVMarketsTrackingManager&) = delete;

 private:
  OVMarketsTrackingManager();
  void p_readStoredId();

  std::string fluctuationHeaderTitle_;
  std::shared_ptr<foundation::Timer> timer_;
  std::shared_ptr<OVMarketsTrackingListModel> lastModel_;
};
