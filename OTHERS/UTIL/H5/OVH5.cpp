#include "UTIL/H5/OVH5.h"

#include "CATEGORY/NSString+Base64.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UTIL/LOCALIZED/OVLocalized.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* kShippedOfficialWebsite = "https://www.vuvuz.com";
constexpr const char* kShippedLegalDomain = "https://legal.vuvuz.com";

std::string under(const char* path) { return OVH5::webDomain() + path; }

std::string encoded(const std::string& text) { return mx_stringByURLEncode(text); }

}  // namespace

std::string OVH5::webDomain() {
  const auto setting = OVApplicationRunInfo::sharedManager().settingModel();
  return setting ? setting->webDomain : "";
}

std::string OVH5::languageCode() { return OVLocalized::sharedInstance().currentLanguage().value_or(""); }

std::string OVH5::clientAgreementUrl() { return under("protocol/client.html"); }
std::string OVH5::privacyAndCookieDisclosureUrl() { return under("protocol/cookie.html"); }
std::string OVH5::legalNoticeUrl() { return under("protocol/legal.html"); }
std::string OVH5::riskDisclosureUrl() { return under("protocol/risk.html"); }
std::string OVH5::helpUrl() { return under("help-center/#/help"); }
std::string OVH5::inviteFriendUrl() { return under("invite/info"); }
std::string OVH5::sessionUrl() { return under("guide/#/lesson"); }
std::string OVH5::testUrl() { return under("guide/#/quiz"); }
std::string OVH5::guideUrl() { return under("case/index"); }
std::string OVH5::vipUrl() { return under("tutorial/#/vipAccount"); }
std::string OVH5::aboutUsUrl() { return under("tutorial#/about-us"); }
std::string OVH5::vuvuzUrl() { return under("tutorial/#/product-announcement"); }
std::string OVH5::redpackageUrl() { return under("red-package"); }
std::string OVH5::inviteRuleUrl() { return under("invite/invite-rule/"); }
std::string OVH5::inviteGuidelineUrl() { return under("invite/raiders/"); }

std::string OVH5::officialWebsiteUrl() {
  const char* value = std::getenv("VUVUZ_OFFICIAL_WEBSITE");
  return value && *value ? value : kShippedOfficialWebsite;
}

std::string OVH5::legalPageUrl(const std::string& path) {
  const char* value = std::getenv("VUVUZ_LEGAL_DOMAIN");
  std::string host = value && std::string_view(value).starts_with("https://") ? value : kShippedLegalDomain;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + path;
}

std::string OVH5::certificateUploadDemoUrl(const std::optional<std::string>& region) {
  return webDomain() + "upload-sample?locale=" + encoded(languageCode()) + "&region=" + encoded(region.value_or(""));
}

std::string OVH5::liveShareUrl(const std::string& recordId, const std::optional<std::string>& teacher) {
  std::string path = "live-share#/?recordId=" + encoded(recordId);
  if (teacher && !teacher->empty()) path += "&teacher=" + encoded(*teacher);
  return webDomain() + path;
}

std::string OVH5::liveTeacherDetailUrl(const std::string& teacher) {
  return under("live-share#/teacherPublicity?teacher=") + encoded(teacher);
}

std::string OVH5::calendarShareUrl(const std::string& calendarEconomicId, const std::string& id) {
  return webDomain() + "economic-calendar/#/?calendarEconomicId=" + encoded(calendarEconomicId) + "&Id=" + encoded(id) +
         "&locale=" + encoded(languageCode());
}

std::string OVH5::localizationUdeskUrl(const std::string& url) {
  std::string language = languageCode();
  if (language.rfind("en", 0) == 0) language = "en-us";
  std::string out = url;
  if (out.find('?') == std::string::npos) out += '?';
  else if (out.back() != '?' && out.back() != '&') out += '&';
  return out + "language=" + encoded(language);
}
