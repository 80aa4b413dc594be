#include "UTIL/LOCALIZED/OVLocalized.h"

#include "Foundation/UserDefaults.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// The system locale as the environment reports it, restored afterwards.
class SystemLocale {
 public:
  explicit SystemLocale(const char* name) {
    for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* old = std::getenv(v);
      saved_.push_back(old ? std::optional<std::string>(old) : std::nullopt);
      ::unsetenv(v);
    }
    if (name) ::setenv("LANG", name, 1);
  }
  ~SystemLocale() {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (size_t i = 0; i < 3; ++i) {
      if (saved_[i]) ::setenv(names[i], saved_[i]->c_str(), 1);
      else ::unsetenv(names[i]);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

// One environment variable set for a scope, restored afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (saved_) ::setenv(name_, saved_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

class Language : public ::testing::Test {
 protected:
  Language() { OVSetLocalizedStringsStandIn({}); }
  ~Language() override { BundleEx::setLanguage(std::nullopt); }
  static OVLocalized& localized() { return OVLocalized::sharedInstance(); }
  static std::optional<std::string> stored() {
    return foundation::UserDefaults::standardUserDefaults().stringForKey("appLanguage");
  }
  testsupport::TemporaryDataRoot root;
};

TEST_F(Language, AFirstStartTakesTheSystemLanguageOnlyWhenItIsExactlyInTheList) {
  struct Case {
    const char* system;
    const char* chosen;
    const char* tabHome;  // the texts follow
  };
  const Case cases[] = {{"ja_JP.UTF-8", "ja", "ホーム"}, {"de_DE.UTF-8", "de", "Start"}, {"zh_CN.UTF-8", "en", "Home"},
                        {"pt_BR.UTF-8", "en", "Home"},   {"fr_FR.UTF-8", "en", "Home"},  {"C", "en", "Home"},
                        {nullptr, "en", "Home"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system ? c.system : "(unset)");
    SystemLocale locale(c.system);
    foundation::UserDefaults::standardUserDefaults().removeObjectForKey("appLanguage");
    localized().initLanguage();
    EXPECT_EQ(stored(), c.chosen);
    EXPECT_EQ(OVLocalizedString("Tab_Home"), c.tabHome);
  }
}

TEST_F(Language, AStoredLanguageIsAppliedWhateverTheSystemSays) {
  SystemLocale locale("ja_JP.UTF-8");
  foundation::UserDefaults::standardUserDefaults().setString("ko", "appLanguage");
  localized().initLanguage();
  EXPECT_EQ(stored(), "ko");
  EXPECT_EQ(OVLocalizedString("Btn_Save"), "저장");
  EXPECT_EQ(OVLocalizedString("No_Such_Key"), "No_Such_Key");
  EXPECT_EQ(localized().currentLanguageName(), "한국어");
}

TEST_F(Language, AKeyTheChosenLanguageLacksFallsBackToEnglish) {
  // Every shipped table is whole, so the language here is a folder of this test's own.
  BundleEx::setLanguage(std::nullopt);
  ASSERT_EQ(OVLocalizedString("Deal_Buy"), "Buy");  // English is read from the shipped folder first
  testsupport::TemporaryFolder resources;
  std::filesystem::create_directories(resources.path() / "xx.lproj");
  std::ofstream(resources.path() / "xx.lproj" / "Localizable.json") << R"({"Btn_Save": "Sauver"})";
  {
    ScopedEnvironment env("VUVUZ_RESOURCES", resources.path().string());
    BundleEx::setLanguage(std::string("xx"));
  }
  ASSERT_EQ(BundleEx::attachedLanguage(), "xx");
  EXPECT_EQ(OVLocalizedString("Btn_Save"), "Sauver");
  EXPECT_EQ(OVLocalizedString("Deal_Buy"), "Buy");
  EXPECT_EQ(OVLocalizedString("No_Such_Key"), "No_Such_Key");
}

TEST_F(Language, SettingTheCurrentCodeChangesNothingAndANewOneIsAppliedAndStored) {
  localized().setLanguage("vi");
  EXPECT_EQ(stored(), "vi");
  EXPECT_EQ(BundleEx::attachedLanguage(), "vi");
  BundleEx::setLanguage("de");  // a redirection made elsewhere stays while the code is unchanged
  localized().setLanguage("vi");
  EXPECT_EQ(BundleEx::attachedLanguage(), "de");
  localized().setLanguage("th");
  EXPECT_EQ(BundleEx::attachedLanguage(), "th");
  EXPECT_EQ(OVLocalizedString("Tab_Trade"), "เทรด");
}

TEST_F(Language, ACodeOutsideTheListStillAppliesAndHasNoName) {
  localized().setLanguage("fr");
  EXPECT_EQ(stored(), "fr");
  EXPECT_EQ(BundleEx::attachedLanguage(), std::nullopt) << "no folder for it";
  EXPECT_EQ(OVLocalizedString("Tab_Me"), "Me");
  EXPECT_EQ(localized().currentLanguageName(), "");
  localized().setLanguage("../en");
  EXPECT_EQ(BundleEx::attachedLanguage(), std::nullopt) << "a code never names a path";
}

TEST_F(Language, TheListHasThirteenLanguagesInOrderAndEveryOneHasItsTable) {
  const auto list = OVLocalized::languages();
  ASSERT_EQ(list.size(), 13u);
  const char* codes[] = {"en", "zh-Hans", "zh-Hant-TW", "vi", "ja", "th", "de", "it", "es", "hi", "ms", "ko", "pt-PT"};
  for (size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(list[i].at("code"), codes[i]);
    BundleEx::setLanguage(std::string(codes[i]));
    EXPECT_EQ(BundleEx::attachedLanguage(), codes[i]);
  }
  EXPECT_EQ(list[1].at("name"), "简体中文");
  EXPECT_EQ(list[12].at("name"), "Português");
}

TEST_F(Language, SupportChatGroupFollowsTheLanguagePrefix) {
  const std::pair<const char*, const char*> cases[] = {{"vi", "2"}, {"ja", "3"}, {"th", "4"}, {"zh-Hans", "5"},
                                                       {"zh-Hant-TW", "5"}, {"en", "1"}, {"de", "1"}, {"pt-PT", "1"}};
  for (const auto& [code, group] : cases) {
    localized().setLanguage(code);
    EXPECT_EQ(localized().currentLiveChatGroupId(), group) << code;
  }
}

}  // namespace
