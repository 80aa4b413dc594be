#pragma once
// The service kits the application starts, as small interfaces of our own. Each call is written
// to the KitJournal and nothing leaves the machine. Main thread only.

#include <boost/json.hpp>

#include <string>

// Install attribution: reports installs and events; has a device identifier of its own.
class AttributionKit {
 public:
  AttributionKit() = delete;
  static void configure(const std::string& developerKey, const std::string& appId);
  static void setCustomerUserID(const std::string& userId);
  static void waitForTrackingAuthorization(double seconds);
  static void start();
  static void logEvent(const std::string& name, const boost::json::object& parameters);
  // Stable for the installation.
  static std::string deviceIdentifier();
};

// App events: launch and activation reports, advertiser tracking switches.
class AppEventsKit {
 public:
  AppEventsKit() = delete;
  static void didFinishLaunching();
  static void activateApp();
  static void setAutoLogAppEventsEnabled(bool on);
  static void setAdvertiserTrackingEnabled(bool on);
  static void setAdvertiserIDCollectionEnabled(bool on);
  static bool advertiserTrackingEnabled();
  static void logEvent(const std::string& name, const boost::json::object& parameters);
};

// Push messaging: configured from its bundle resource.
class PushMessagingKit {
 public:
  PushMessagingKit() = delete;
  static void configure(const std::string& resource);
};

// Support-chat widget: the broker account's licence.
class SupportChatKit {
 public:
  SupportChatKit() = delete;
  static void setLicense(const std::string& license);
};

// Social share: one registered platform.
class ShareKit {
 public:
  ShareKit() = delete;
  static void registerPlatform(const std::string& platform, const std::string& appId,
                               const std::string& displayName);
};

// Skeleton-loading animation: style and caches.
class SkeletonKit {
 public:
  SkeletonKit() = delete;
  static void configure(const std::string& animationStyle, bool memoryCache, bool diskCache);
};
