// The run-time configuration: defaults, the current region's rules, and the channels it fetches.
#include "RestFixture.h"

#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationConfigSetting.h"

namespace {

using resttest::NotificationCounter;
using resttest::RestTest;

class RunInfo : public RestTest {
 protected:
  static OVApplicationRunInfo& info() { return OVApplicationRunInfo::sharedManager(); }
  static std::shared_ptr<OVApplicationRegionModel> region(const char* code, const char* desc, const char* phone) {
    auto r = std::make_shared<OVApplicationRegionModel>();
    r->code = code;
    r->desc = desc;
    r->phoneCode = phone;
    return r;
  }
  static void drain() {
    answer([](OVCompletionClosure done) { OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath("/front/common/update"), std::nullopt, OVGETMODE, std::nullopt, done); });
  }
};

TEST_F(RunInfo, DefaultsWithAnEmptyStore) {
  OVSetLocalizedStringsStandIn({{"Region_Japan", "Japan"}});
  info().reloadForTesting();
  const auto r = info().regionModel();
  EXPECT_EQ(r->code, "JP");
  EXPECT_EQ(r->desc, "Japan");
  EXPECT_EQ(r->phoneCode, "81");
  const auto s = info().settingModel();
  EXPECT_EQ(s->appType, "VORKAPLENT");
  EXPECT_EQ(s->frontDomain, sim_->httpBase());
  EXPECT_EQ(s->phoneLength, 3);
  EXPECT_EQ(s->minPwdLength, 8);
  EXPECT_EQ(s->maxPwdLength, 24);
  EXPECT_FALSE(info().serviceListArray());
  EXPECT_FALSE(info().serviceModelWithType(2));
  EXPECT_TRUE(OVApplicationConfigSetting::enableScreenBright());
}

TEST_F(RunInfo, TheServerReportingTheCurrentRegionStoresAndPostsNothing) {
  NotificationCounter notes;
  info().syncCurrentRegion();
  ASSERT_TRUE(waitFor([] { return !control().requests("/user/region").empty(); }));
  drain();
  EXPECT_EQ(notes["kLocationStateChangeNotification"], 0);
  EXPECT_FALSE(foundation::UserDefaults::standardUserDefaults().stringForKey("KCurrentRegion"));
  EXPECT_TRUE(control().requests("/front/common/support").empty());
}

TEST_F(RunInfo, ANewRegionIsCompletedStoredAnnouncedAndFetchesTheChannels) {
  NotificationCounter notes;
  auto gb = region("GB", "United Kingdom", "");
  info().updateRegion(gb);
  EXPECT_EQ(info().regionModel(), gb) << "the record passed in becomes current";
  EXPECT_EQ(gb->phoneCode, "44") << "from the built-in region list";
  EXPECT_EQ(notes["kLocationStateChangeNotification"], 1);
  const auto stored = foundation::UserDefaults::standardUserDefaults().stringForKey("KCurrentRegion");
  ASSERT_TRUE(stored);
  EXPECT_EQ(boost::json::parse(*stored), boost::json::parse(R"({"code":"GB","desc":"United Kingdom","phoneCode":"44"})"));
  ASSERT_TRUE(waitFor([] { return OVApplicationRunInfo::sharedManager().serviceListArray().has_value(); }));
  ASSERT_TRUE(info().serviceModelWithType(2)) << "the demo back end's e-mail channel";
  EXPECT_EQ(info().serviceModelWithType(2)->contactType, "EMAIL");
  EXPECT_TRUE(OVApplicationRunInfo::isGB());
  EXPECT_TRUE(OVApplicationRunInfo::isGBFRGEITEtc());

  // The same code again, even with other texts, changes nothing.
  info().updateRegion(region("GB", "Britain", "0"));
  EXPECT_EQ(info().regionModel(), gb);
  EXPECT_EQ(notes["kLocationStateChangeNotification"], 1);

  // A region the list does not know still becomes current, with no calling code.
  info().updateRegion(region("ZZ", "Nowhere", ""));
  EXPECT_EQ(info().regionModel()->phoneCode, "");
  EXPECT_EQ(notes["kLocationStateChangeNotification"], 2);
  EXPECT_FALSE(OVApplicationRunInfo::isGBFRGEITEtc());

  // The store is read back at the next start; a settings reset keeps region and channels.
  info().reset();
  EXPECT_EQ(info().regionModel()->code, "ZZ");
  EXPECT_TRUE(info().serviceListArray());
  info().reloadForTesting();
  EXPECT_EQ(info().regionModel()->code, "ZZ");
}

TEST_F(RunInfo, RegionCodesCompareExactly) {
  struct Case {
    const char* code;
    bool jp, europe;
  };
  for (const Case c : {Case{"JP", true, false}, {"jp", false, false}, {"GB", false, true}, {"SK", false, true},
                       {"US", false, false}, {"IE", false, true}}) {
    info().updateRegion(region(c.code, "", "1"));
    EXPECT_EQ(OVApplicationRunInfo::isJP(), c.jp) << c.code;
    EXPECT_EQ(OVApplicationRunInfo::isGBFRGEITEtc(), c.europe) << c.code;
  }
  drain();
}

TEST_F(RunInfo, AnUnreadableStoredRegionGivesTheDefault) {
  for (const char* stored : {"", "not json", "[1]"}) {
    foundation::UserDefaults::standardUserDefaults().setString(stored, "KCurrentRegion");
    info().reloadForTesting();
    EXPECT_EQ(info().regionModel()->code, "JP") << stored;
  }
}

}  // namespace
