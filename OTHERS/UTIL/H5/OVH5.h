#pragma once
// The addresses of the broker's web pages (agreements, help, guides, invitations, share pages)
// under the run-time setting webDomain, and the language added to customer-service chat links.
// Every value put into an address is percent-encoded. Class operations only; main thread.

#include <optional>
#include <string>

class OVH5 {
 public:
  OVH5() = delete;

  // Pages ---
  static std::string clientAgreementUrl();
  static std::string privacyAndCookieDisclosureUrl();
  static std::string legalNoticeUrl();
  static std::string riskDisclosureUrl();
  static std::string helpUrl();
  static std::string inviteFriendUrl();
  static std::string sessionUrl();
  static std::string testUrl();
  static std::string guideUrl();
  static std::string vipUrl();
  static std::string aboutUsUrl();
  static std::string vuvuzUrl();
  static std::string redpackageUrl();
  static std::string inviteRuleUrl();
  static std::string inviteGuidelineUrl();
  // The public web site: a deployment setting ($VUVUZ_OFFICIAL_WEBSITE), not under webDomain.
  static std::string officialWebsiteUrl();
  // A legal document of the live-account opening: the legal-pages host, a deployment setting
  // ($VUVUZ_LEGAL_DOMAIN, https only) of its own, followed by `path` ("/protocol/risk.html").
  static std::string legalPageUrl(const std::string& path);

  // Pages with arguments ---
  static std::string certificateUploadDemoUrl(const std::optional<std::string>& region);
  static std::string liveShareUrl(const std::string& recordId, const std::optional<std::string>& teacher);
  static std::string liveTeacherDetailUrl(const std::string& teacher);
  // A calendar release: its indicator ("calendarEconomicId") and its own id.
  static std::string calendarShareUrl(const std::string& calendarEconomicId, const std::string& id);

  // Customer service ---
  // The link with "language=<code>" appended after "&", or after "?" when it has no "?" yet; a
  // code beginning with "en" is sent as "en-us".
  static std::string localizationUdeskUrl(const std::string& url);

  // Helpers, public for the tests ---
  static std::string webDomain();
  // The application language, "" when none is set.
  static std::string languageCode();
};
