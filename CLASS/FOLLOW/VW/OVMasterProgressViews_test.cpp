// The master period views as a person sees them: the four figure boxes of a progress row (still
// needed in grey, done in orange, a reused row flipping back), the normalised figures of a
// record, the past period's header (dates, final place) and the progress panel's status icon,
// which follows the signed-in user rather than the profile.
#include "RUNINFO/OVApplicationThemeManager.h"
#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VW/OVMasterRecordListHeaderView.h"
#include "FOLLOW/VW/OVMasterTranscationDataHeaderView.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCell.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCellView.h"

#include "CATEGORY/NSString+Format.h"
#include "Foundation/ModelMapping.h"
#include "FOLLOW/ML/OVMasterMyModel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/DeviceTimeZone.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVMasterRecordModel> record(const std::string& json) {
  auto r = foundation::modelFromJsonText<OVMasterRecordModel>(json);
  EXPECT_TRUE(r) << json;
  return r ? std::make_shared<OVMasterRecordModel>(*r) : nullptr;
}

// The orange goal mark and the grey still-needed note, each in its text tone on the white card.
const ui::Color kDone = OVApplicationThemeManager::textToneOn(ui::Color::hexOr("FF902A", ui::Color::black()), ui::Color::white(1));
const ui::Color kNeeded = OVApplicationThemeManager::textToneOn(ui::Color::hexOr("9296B9", ui::Color::black()), ui::Color::white(1));

class MasterProgressViews : public testsupport::ManualClockTest {
 protected:
  MasterProgressViews() {
    ui::Screen::setMainScreen({});
    OVCustomerManager::sharedManager().reloadForTesting();
  }
  ~MasterProgressViews() override { OVCustomerManager::sharedManager().reloadForTesting(); }

  std::shared_ptr<OVMasterTranscationDataNewCell> row() {
    auto cell = ui::ReusableView::create<OVMasterTranscationDataNewCell>(ui::TableViewCellStyle::Default,
                                                                         OVMasterTranscationDataNewCell::cellID());
    cell->setFrame({{0, 0}, {375, OVMasterTranscationDataNewCell::rowHeight()}});
    window->addSubview(cell);
    window->layoutIfNeeded();
    return cell;
  }
  static std::vector<OVMasterTranscationDataNewCellView*> boxes(const OVMasterTranscationDataNewCell& c) {
    return {c.closeCountView.get(), c.lotsView.get(), c.profitView.get(), c.rateView.get()};
  }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
};

TEST_F(MasterProgressViews, ARecordNormalisesLotsAndRatesAndKeepsTheProfits) {
  const struct {
    const char* json;
    const char* volume;
    const char* profitRate;
    const char* profitLoss;
  } cases[] = {{R"({"volume":"1.50","profitRate":"12.345","profitLoss":"-20.5"})", "1.5", "12.345", "-20.5"},
               {R"({"volume":1.50,"profitRate":2.000000})", "1.5", "2", ""},
               {R"({})", "0", "0", ""}};
  for (const auto& c : cases) {
    auto r = record(c.json);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->volume, c.volume) << c.json;
    EXPECT_EQ(r->profitRate, c.profitRate) << c.json;
    EXPECT_EQ(r->profitLoss, c.profitLoss) << c.json;
    EXPECT_EQ(r->surplusVolume, "0") << c.json;
  }
}

TEST_F(MasterProgressViews, EveryMetOrMissingAmountShowsDoneAndAnAmountAboveZeroStillNeeded) {
  auto cell = row();
  cell->handleModel(record(R"({"closeCount":3,"surplusCloseCount":0,"volume":"1.50","surplusVolume":0,
      "profitLoss":"-20.5","surplusProfitLoss":"","profitRate":"12.345","surplusProfitRate":-1})"),
                    false);
  for (auto* box : boxes(*cell)) {
    EXPECT_EQ(box->descL1->text(), OVLocalizedString("Deposit_H5_Complete"));
    EXPECT_EQ(box->descL1->textColor(), kDone);
  }
  EXPECT_EQ(cell->lotsView->descL0->text(), "1.50 " + OVLocalizedString("Transcation_Message_Lots"));
  EXPECT_EQ(cell->profitView->descL0->text(), "-$20.50");
  EXPECT_EQ(cell->rateView->descL0->text(), "12.35%");
  EXPECT_TRUE(cell->rateView->isDashHidden());
  EXPECT_FALSE(cell->lotsView->isDashHidden());

  // The same row reused: a missing lot still needed, then met again.
  cell->handleModel(record(R"({"surplusVolume":"0.01","surplusCloseCount":10,"surplusProfitLoss":"250",
      "surplusProfitRate":"3"})"),
                    true);
  EXPECT_EQ(cell->lotsView->descL0->text(), "0.00 " + OVLocalizedString("Transcation_Message_Lots"));
  EXPECT_NE(cell->lotsView->descL1->text().find("0.01"), std::string::npos);
  EXPECT_NE(cell->closeCountView->descL1->text().find("10"), std::string::npos);
  EXPECT_NE(cell->profitView->descL1->text().find("$250.00"), std::string::npos);
  EXPECT_EQ(cell->profitView->descL1->text(),
            ov_stringWithFormat(OVLocalizedString("Genius_Profit_Rate_Remain_Text"), {"$250.00"}))
      << "the profit box words its need with the rate's text";
  for (auto* box : boxes(*cell)) EXPECT_EQ(box->descL1->textColor(), kNeeded);
  cell->handleModel(record(R"({"surplusVolume":"0"})"), true);
  EXPECT_EQ(cell->lotsView->descL1->text(), OVLocalizedString("Deposit_H5_Complete"));
  EXPECT_EQ(cell->lotsView->descL1->textColor(), kDone);
}

TEST_F(MasterProgressViews, TheWeekAndTheMonthShowTheSameTextsAndNilChangesNothing) {
  auto cell = row();
  const auto r = record(R"({"closeCount":4,"surplusCloseCount":6,"volume":"2","surplusVolume":"3"})");
  cell->handleModel(r, false);
  std::vector<std::string> week;
  for (auto* box : boxes(*cell)) week.push_back(box->descL0->text() + "|" + box->descL1->text());
  cell->handleModel(r, true);
  for (size_t i = 0; i < week.size(); ++i)
    EXPECT_EQ(boxes(*cell)[i]->descL0->text() + "|" + boxes(*cell)[i]->descL1->text(), week[i]);
  EXPECT_TRUE(cell->isMonth);
  cell->handleModel(nullptr, false);
  EXPECT_EQ(cell->closeCountView->descL1->text(), week[0].substr(week[0].find('|') + 1));
}

TEST_F(MasterProgressViews, APastPeriodShowsItsDatesAndFinalPlace) {
  testsupport::DeviceTimeZone utc("UTC");
  auto header = ui::ReusableView::create<OVMasterRecordListHeaderView>(OVMasterRecordListHeaderView::viewID());
  // 1 January and 7 January 2026, 00:00 UTC.
  header->setModel(record(R"({"startTime":"1767225600000","endTime":"1767744000000","finalRanking":0})"));
  EXPECT_EQ(header->timeL->text(), "1/1/2026 – 1/7/2026");
  EXPECT_EQ(header->rankL->text(), OVLocalizedString("Genius_Final_Rank") + " No. 0");
  EXPECT_EQ(header->titleL->text(), OVLocalizedString("Genius_Become_Genius_Text"));
  header->setModel(nullptr);
  EXPECT_EQ(header->timeL->text(), "1/1/2026 – 1/7/2026");
}

TEST_F(MasterProgressViews, ThePanelsStatusFollowsTheSignedInUserNotTheProfile) {
  auto panel = OVMasterTranscationDataHeaderView::init();
  auto profile = std::make_shared<OVMasterInfoModel>();
  profile->master = true;
  profile->masterDays = 0;
  profile->fansCount = 18;
  for (const bool master : {false, true}) {
    auto user = std::make_shared<OVCustomerModel>();
    user->userId = "10001";
    user->geniusInfo = std::make_shared<OVMasterMyModel>();
    user->geniusInfo->master = master;
    OVCustomerManager::sharedManager().updateUserInfo(user);
    panel->setModel(profile);
    const auto expected = ui::Image::named(master ? "icon_genius_status_highlighted" : "icon_genius_status_normal");
    const auto& shown = panel->statusImageV->image();
    ASSERT_TRUE(shown && expected);
    EXPECT_EQ(shown->pixel(shown->pixelWidth() / 2, shown->pixelHeight() / 2),
              expected->pixel(expected->pixelWidth() / 2, expected->pixelHeight() / 2))
        << master;
  }
  EXPECT_NE(panel->daysL->text().find('0'), std::string::npos) << "0 days still shows";
  EXPECT_EQ(panel->fansL->text(), "18");
}

}  // namespace
