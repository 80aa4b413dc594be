#include "UTIL/H5/OVH5.h"

#include "RUNINFO/OVApplicationRunInfo.h"
#include "Foundation/UserDefaults.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class OVH5Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("VUVUZ_WEB_DOMAIN", "https://web.example.com/", 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
  }
  void TearDown() override {
    ::unsetenv("VUVUZ_WEB_DOMAIN");
    OVApplicationRunInfo::sharedManager().reloadForTesting();
  }
  testsupport::TemporaryDataRoot root_;
};

TEST_F(OVH5Test, PagesLieUnderTheWebDomain) {
  EXPECT_EQ(OVH5::helpUrl(), "https://web.example.com/help-center/#/help");
  EXPECT_EQ(OVH5::aboutUsUrl(), "https://web.example.com/tutorial#/about-us");
  EXPECT_EQ(OVH5::vipUrl(), "https://web.example.com/tutorial/#/vipAccount");
  EXPECT_EQ(OVH5::inviteRuleUrl(), "https://web.example.com/invite/invite-rule/");
}

TEST_F(OVH5Test, ValuesInAddressesArePercentEncoded) {
  EXPECT_EQ(OVH5::liveShareUrl("42", std::string("")), "https://web.example.com/live-share#/?recordId=42");
  EXPECT_EQ(OVH5::liveShareUrl("42", std::nullopt), "https://web.example.com/live-share#/?recordId=42");
  EXPECT_EQ(OVH5::liveShareUrl("42", std::string("Ann Lee&x=1")),
            "https://web.example.com/live-share#/?recordId=42&teacher=Ann%20Lee%26x%3D1");
  EXPECT_EQ(OVH5::liveTeacherDetailUrl("Ann Lee&x=1"),
            "https://web.example.com/live-share#/teacherPublicity?teacher=Ann%20Lee%26x%3D1")
      << "a name cannot add query parameters";
  const std::string sample = OVH5::certificateUploadDemoUrl(std::nullopt);
  EXPECT_EQ(sample.substr(sample.size() - 8), "&region=") << sample;
  EXPECT_EQ(OVH5::calendarShareUrl("7", "9").rfind("https://web.example.com/economic-calendar/#/?calendarEconomicId=7&Id=9&locale=", 0), 0u);
}

TEST_F(OVH5Test, CustomerServiceLinksCarryTheLanguage) {
  struct Case {
    const char* language;
    const char* url;
    const char* expected;
  } cases[] = {
      {"en", "https://cs.example.com/chat?id=1", "https://cs.example.com/chat?id=1&language=en-us"},
      {"en-GB", "https://cs.example.com/chat?id=1", "https://cs.example.com/chat?id=1&language=en-us"},
      {"vi", "https://cs.example.com/chat?id=1", "https://cs.example.com/chat?id=1&language=vi"},
      {"vi", "https://cs.example.com/chat", "https://cs.example.com/chat?language=vi"},
  };
  for (const auto& c : cases) {
    foundation::UserDefaults::standardUserDefaults().setString(c.language, "appLanguage");
    EXPECT_EQ(OVH5::localizationUdeskUrl(c.url), c.expected) << c.language << " " << c.url;
  }
}

// The legal documents' host may be set, but only to an https one.
TEST_F(OVH5Test, LegalPagesStayOnAnHttpsHost) {
  struct Case {
    const char* setting;  // nullptr: not set
    const char* expected;
  } cases[] = {
      {nullptr, "https://legal.vuvuz.com/protocol/a.html"},
      {"https://legal.example/", "https://legal.example/protocol/a.html"},
      {"http://legal.example", "https://legal.vuvuz.com/protocol/a.html"},
      {"legal.example", "https://legal.vuvuz.com/protocol/a.html"},
  };
  for (const auto& c : cases) {
    if (c.setting) ::setenv("VUVUZ_LEGAL_DOMAIN", c.setting, 1);
    else ::unsetenv("VUVUZ_LEGAL_DOMAIN");
    EXPECT_EQ(OVH5::legalPageUrl("/protocol/a.html"), c.expected) << (c.setting ? c.setting : "(not set)");
  }
  ::unsetenv("VUVUZ_LEGAL_DOMAIN");
}

}  // namespace
