#pragma once
// The service kits the application starts, as small interfaces of our own. Each call is written
// to the KitJournal and nothing leaves the machine. Main thread only.

#include "UIKit/Drawing/Image.h"

#include <boost/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Install attribution: reports installs and events; has a device identifier of its own.
class AttributionKit {
 public:
  AttributionKit() = delete;
  static void configure(const std::string& developerKey, const std::string& appId);
  static void setCustomerUserID(const std::string& userId);
  static void waitForTrackingAuthorization(double seconds);
  static void start();
  static void logEvent(const std::string& name, const boost::json::object& parameters);
  // Its own deep-link handling of links opened from outside and of universal links.
  static void handleOpenURL(const std::string& url, const boost::json::object& options);
  static void continueUserActivity(const std::string& activityType, const std::string& webpageURL);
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
  static void openURL(const std::string& url, const boost::json::object& options);
  static void logEvent(const std::string& name, const boost::json::object& parameters);
};

// Push messaging: configured from its bundle resource; tells its listener each (new) registration
// token. Here the host or a test hands the token in with receiveRegistrationToken.
class PushMessagingKit {
 public:
  PushMessagingKit() = delete;
  using TokenListener = std::function<void(const std::optional<std::string>& token)>;
  static void configure(const std::string& resource);
  static void setTokenListener(TokenListener listener);
  static void receiveRegistrationToken(const std::optional<std::string>& token);
};

// Support-chat widget: the broker account's licence, the visitor, the chat group, custom
// variables and the chat window. Here each call is written down (and to the journal, without the
// visitor's details or the variables' values) for tests and the host to read; the unread count is
// what the host or a test sets.
class SupportChatKit {
 public:
  SupportChatKit() = delete;
  static void setLicense(const std::string& license);
  static void setVisitorName(const std::string& name);
  static void setVisitorEmail(const std::string& email);
  static void setGroup(const std::string& group);
  static void setCustomVariable(const std::string& key, const std::string& value);
  static void presentChatWindow(bool animated);
  static std::uint64_t unreadCount();

  // The headless widget ---
  struct Visit {
    std::string visitorName, visitorEmail, group;
    std::vector<std::pair<std::string, std::string>> customVariables;  // in the order set
    int windowsPresented = 0;
  };
  static const Visit& visit();
  static void setUnreadCount(std::uint64_t count);
  static void resetForTesting();
};

// Social share: the platforms registered at start-up, and shares of a link (with its title and
// an optional picture) or of a picture to one of them. Here each share is written down and
// answered, on a later main-queue turn, with the answer tests or the host chose (success unless
// told otherwise).
class ShareKit {
 public:
  ShareKit() = delete;
  enum class Result { Success, Failure, Cancel };
  // `error` describes a failure; empty otherwise.
  using Completion = std::function<void(Result result, const std::string& error)>;

  static void registerPlatform(const std::string& platform, const std::string& appId,
                               const std::string& displayName);
  // In the order registered, each once.
  static const std::vector<std::string>& registeredPlatforms();

  static void shareLink(const std::string& platform, const std::string& title, const ui::ImagePtr& image,
                        const std::string& link, Completion completion);
  static void shareImage(const std::string& platform, const ui::ImagePtr& image, Completion completion);

  // The headless client ---
  struct Share {
    std::string platform;
    std::string title;  // link shares only
    ui::ImagePtr image;  // the same pixels, kept as PNG bytes until shares() is asked
    std::optional<std::string> link;  // none for a picture share
  };
  static const std::vector<Share>& shares();
  static void setAnswer(Result result, std::string error = {});
  // Forgets the platforms, the shares and the answer.
  static void resetForTesting();
};

// Skeleton-loading animation: style and caches.
class SkeletonKit {
 public:
  SkeletonKit() = delete;
  static void configure(const std::string& animationStyle, bool memoryCache, bool diskCache);
};
