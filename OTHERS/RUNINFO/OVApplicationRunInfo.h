#pragma once
// The run-time configuration for the life of the process: the settings record, the current region
// (stored under "KCurrentRegion", announced by "kLocationStateChangeNotification") and the
// customer-service channels. Refetches the user's region after every log-in state change. One
// instance; main thread, except settingModel(), which the REST pipeline reads from any thread.

#include "RUNINFO/OVSupportModel.h"
#include "Foundation/NotificationCenter.h"
#include "RUNINFO/OVApplicationRegionModel.h"
#include "RUNINFO/OVSetting.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class OVApplicationRunInfo {
 public:
  static OVApplicationRunInfo& sharedManager();
  OVApplicationRunInfo(const OVApplicationRunInfo&) = delete;
  OVApplicationRunInfo& operator=(const OVApplicationRunInfo&) = delete;

  // Held values ---
  std::shared_ptr<const OVSetting> settingModel() const;
  std::shared_ptr<OVApplicationRegionModel> regionModel() const { return regionModel_; }
  const std::optional<std::vector<std::shared_ptr<OVSupportModel>>>& serviceListArray() const { return serviceList_; }
  std::shared_ptr<OVSupportModel> serviceModelWithType(std::int64_t type) const;

  // Start-up and resets ---
  void initConfig();
  // The settings record built again from the table; region and channels stay.
  void reset();

  // Region ---
  void syncCurrentRegion();
  // Makes `region` current unless its code already is; completes an empty calling code from the
  // "Region" resource, stores, announces and refetches the channels.
  void updateRegion(const std::shared_ptr<OVApplicationRegionModel>& region);
  void syncServiceList();

  static bool is(const std::string& code);
  static bool isIn() { return is("IN"); }
  static bool isJP() { return is("JP"); }
  static bool isGB() { return is("GB"); }
  static bool isFR() { return is("FR"); }
  static bool isDE() { return is("DE"); }
  static bool isIT() { return is("IT"); }
  static bool isES() { return is("ES"); }
  static bool isSE() { return is("SE"); }
  static bool isPT() { return is("PT"); }
  static bool isAU() { return is("AU"); }
  static bool isBR() { return is("BR"); }
  static bool isAR() { return is("AR"); }
  static bool isNL() { return is("NL"); }
  static bool isCH() { return is("CH"); }
  static bool isGBFRGEITEtc();
  // Whether `code` is one of the European group that isGBFRGEITEtc() checks the current region for.
  static bool isGBFRGEITEtcCode(const std::string& code);

  // Tests: reads the store again as at creation (settings, region) and forgets the channels.
  void reloadForTesting();

 private:
  OVApplicationRunInfo();
  void p_onInitRegion();

  mutable std::mutex settingMutex_;
  std::shared_ptr<const OVSetting> settingModel_;  // guarded by settingMutex_
  std::shared_ptr<OVApplicationRegionModel> regionModel_;
  std::optional<std::vector<std::shared_ptr<OVSupportModel>>> serviceList_;
  foundation::NotificationCenter::Token loginObserver_;
};
