#pragma once
// The indicator parameter store: every indicator's parameter record, loaded once from the
// stored archive or else from the "KLineSetting.json" defaults, edited in place, and saved as a
// whole with "kLineSettingChangedNotification" posted after every save. The shared store lives
// for the process; records handed out stay valid and see every later commit or reset.
// Main thread only.

#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicators.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingStorage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class NotificationCenter;
}

inline constexpr const char* kLineSettingChangedNotification = "kLineSettingChangedNotification";
inline constexpr const char* kLineCustomeSettingKey = "kLineCustomeSettingKey";

class KLineSettingManager : public std::enable_shared_from_this<KLineSettingManager> {
 public:
  // The one store of the process: the standard storage, the resources' "KLineSetting.json", the
  // default notification centre.
  static KLineSettingManager& sharedManager();

  // A store over its own storage, defaults file and centre; loads at once.
  static std::shared_ptr<KLineSettingManager> create(KLineSettingStorage storage, std::filesystem::path defaultsFile,
                                                     foundation::NotificationCenter& center);
  KLineSettingManager(const KLineSettingManager&) = delete;
  KLineSettingManager& operator=(const KLineSettingManager&) = delete;

  const std::vector<std::shared_ptr<KLineIndicators>>& indicatorsArray() const { return indicatorsArray_; }

  // The first record whose code is exactly `code`; none for an empty code or no match.
  std::shared_ptr<KLineIndicators> indicatrorsWithCode(std::string_view code) const;

  // Archives the whole list, stores it under "kLineCustomeSettingKey" and posts the change; an
  // empty list writes and posts nothing.
  void save();

  // Every parameter's pending edit back to its committed value (the settings screen starts
  // from what the chart shows).
  void resetPendingEdits();

 private:
  KLineSettingManager(KLineSettingStorage storage, foundation::NotificationCenter& center);
  void p_getConfigSetting(const std::filesystem::path& defaultsFile);

  KLineSettingStorage storage_;
  foundation::NotificationCenter& center_;
  std::vector<std::shared_ptr<KLineIndicators>> indicatorsArray_;
};

// The parameter records described by a "KLineSetting.json" text; none when it is no JSON array.
// Members are read by the shared lenient mapper: integers may be numbers or numeric text
// (fractions cut toward zero, missing ones 0); elements of the wrong kind are skipped.
std::optional<std::vector<std::shared_ptr<KLineIndicators>>> indicatorsFromSettingJSON(std::string_view text);

// The stored form of a parameter list: a keyed archive of every record with its filled caches.
// A pending edit is never stored: each item's "_tmpValue" is its committed value.
std::string archiveIndicators(const std::vector<std::shared_ptr<KLineIndicators>>& list);
