#include "Services/ServiceKits.h"

#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "Services/DeviceIdentifiers.h"
#include "Services/KitJournal.h"
#include "UIKit/Drawing/EncodedImage.h"

#include <algorithm>

namespace {
bool& trackingFlag() {
  static bool on = false;
  return on;
}
const char* onOff(bool on) { return on ? "on" : "off"; }
}  // namespace

void AttributionKit::configure(const std::string&, const std::string& appId) {
  KitJournal::note("attribution.configure " + appId);  // the key stays out of the journal
}
void AttributionKit::setCustomerUserID(const std::string& userId) {
  KitJournal::note("attribution.customerUserID " + userId);
}
void AttributionKit::waitForTrackingAuthorization(double seconds) {
  KitJournal::note("attribution.waitForTracking " + std::to_string(static_cast<int>(seconds)));
}
void AttributionKit::start() { KitJournal::note("attribution.start"); }
void AttributionKit::logEvent(const std::string& name, const boost::json::object& parameters) {
  KitJournal::note("attribution.event " + name + " " + boost::json::serialize(parameters));
}
void AppEventsKit::logEvent(const std::string& name, const boost::json::object& parameters) {
  KitJournal::note("appEvents.event " + name + " " + boost::json::serialize(parameters));
}
std::string AttributionKit::deviceIdentifier() {
  return DeviceIdentifiers::storedIdentifier("platform.attributionDeviceId");
}

void AppEventsKit::didFinishLaunching() { KitJournal::note("appEvents.launch"); }
void AppEventsKit::activateApp() { KitJournal::note("appEvents.activate"); }
void AppEventsKit::setAutoLogAppEventsEnabled(bool on) {
  KitJournal::note(std::string("appEvents.autoLog ") + onOff(on));
}
void AppEventsKit::setAdvertiserTrackingEnabled(bool on) {
  trackingFlag() = on;
  KitJournal::note(std::string("appEvents.advertiserTracking ") + onOff(on));
}
void AppEventsKit::setAdvertiserIDCollectionEnabled(bool on) {
  KitJournal::note(std::string("appEvents.advertiserIDCollection ") + onOff(on));
}
bool AppEventsKit::advertiserTrackingEnabled() { return trackingFlag(); }
void AppEventsKit::openURL(const std::string& url, const boost::json::object&) {
  KitJournal::note("appEvents.openURL " + url);
}
void AttributionKit::handleOpenURL(const std::string& url, const boost::json::object&) {
  KitJournal::note("attribution.openURL " + url);
}
void AttributionKit::continueUserActivity(const std::string& activityType, const std::string& webpageURL) {
  KitJournal::note("attribution.userActivity " + activityType + " " + webpageURL);
}

void PushMessagingKit::configure(const std::string& resource) {
  KitJournal::note("push.configure " + resource);
}

namespace {
PushMessagingKit::TokenListener& tokenListener() {
  static PushMessagingKit::TokenListener listener;
  return listener;
}
}  // namespace

void PushMessagingKit::setTokenListener(TokenListener listener) { tokenListener() = std::move(listener); }

void PushMessagingKit::receiveRegistrationToken(const std::optional<std::string>& token) {
  KitJournal::note("push.token");  // the token itself stays out of the journal
  if (auto listener = tokenListener()) listener(token);
}

void SupportChatKit::setLicense(const std::string& license) {
  KitJournal::note("supportChat.license " + license);
}

namespace {
struct SupportChatClient {
  SupportChatKit::Visit visit;
  std::uint64_t unread = 0;
};
SupportChatClient& supportChat() {
  static SupportChatClient client;
  return client;
}
}  // namespace

void SupportChatKit::setVisitorName(const std::string& name) { supportChat().visit.visitorName = name; }
void SupportChatKit::setVisitorEmail(const std::string& email) { supportChat().visit.visitorEmail = email; }

void SupportChatKit::setGroup(const std::string& group) {
  supportChat().visit.group = group;
  KitJournal::note("supportChat.group " + group);
}

void SupportChatKit::setCustomVariable(const std::string& key, const std::string& value) {
  auto& variables = supportChat().visit.customVariables;
  for (auto& entry : variables)
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  variables.emplace_back(key, value);
}

void SupportChatKit::presentChatWindow(bool) {
  ++supportChat().visit.windowsPresented;
  KitJournal::note("supportChat.present");
}

std::uint64_t SupportChatKit::unreadCount() { return supportChat().unread; }
const SupportChatKit::Visit& SupportChatKit::visit() { return supportChat().visit; }
void SupportChatKit::setUnreadCount(std::uint64_t count) { supportChat().unread = count; }
void SupportChatKit::resetForTesting() { supportChat() = {}; }

namespace {

struct ShareClient {
  std::vector<std::string> platforms;
  std::vector<ShareKit::Share> shares;
  std::vector<ui::KeptImage> pictures;  // one a share, kept as PNG bytes
  size_t picturesShown = 0;             // the shares whose picture was asked for
  ShareKit::Result answer = ShareKit::Result::Success;
  std::string error;
};

ShareClient& shareClient() {
  static ShareClient client;
  return client;
}

void answerShare(ShareKit::Share share, ShareKit::Completion completion) {
  auto& client = shareClient();
  // Kept as PNG bytes: a session shares several screen-sized pictures.
  client.pictures.emplace_back(share.image);
  share.image = nullptr;
  client.shares.push_back(std::move(share));
  dispatch::main().async([result = client.answer, error = client.error, completion = std::move(completion)] {
    if (completion) completion(result, result == ShareKit::Result::Failure ? error : std::string());
  });
}

}  // namespace

void ShareKit::registerPlatform(const std::string& platform, const std::string& appId,
                                const std::string& displayName) {
  KitJournal::note("share.register " + platform + " " + appId + " " + displayName);
  auto& platforms = shareClient().platforms;
  if (std::find(platforms.begin(), platforms.end(), platform) == platforms.end()) platforms.push_back(platform);
}

const std::vector<std::string>& ShareKit::registeredPlatforms() { return shareClient().platforms; }

void ShareKit::shareLink(const std::string& platform, const std::string& title, const ui::ImagePtr& image,
                         const std::string& link, Completion completion) {
  // The link is the user's own invite address: written down by length only.
  KitJournal::note("share.link " + platform + (image ? " with picture" : " without picture") + " link of " +
                   std::to_string(link.size()) + " bytes");
  answerShare({platform, title, image, link}, std::move(completion));
}

void ShareKit::shareImage(const std::string& platform, const ui::ImagePtr& image, Completion completion) {
  KitJournal::note("share.image " + platform);
  answerShare({platform, {}, image, std::nullopt}, std::move(completion));
}

const std::vector<ShareKit::Share>& ShareKit::shares() {
  auto& client = shareClient();
  for (; client.picturesShown < client.shares.size(); ++client.picturesShown)
    client.shares[client.picturesShown].image = client.pictures[client.picturesShown].image();
  return client.shares;
}

void ShareKit::setAnswer(Result result, std::string error) {
  shareClient().answer = result;
  shareClient().error = std::move(error);
}

void ShareKit::resetForTesting() { shareClient() = ShareClient{}; }

void SkeletonKit::configure(const std::string& style, bool memoryCache, bool diskCache) {
  KitJournal::note("skeleton.configure " + style + " memory " + onOff(memoryCache) + " disk " +
                   onOff(diskCache));
}
