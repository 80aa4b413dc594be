// The reminder sheet against the simulated back end, on a clock pinned before a coming release:
// the offsets it offers and preselects, the alert-time line, what each button sends, and what a
// success, a refusal and a late answer do to the release and the sheet.
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Format.h"
#include "IDEALS/CALENDAR/API/OVApplicationFCNetService.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCNotifications.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCAddWarningSheetView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "CalendarFixture.h"
#include "ScreenFlowFixture.h"
#include "support/DeviceTimeZone.h"
#include "support/ManualClock.h"

namespace {

namespace json = boost::json;

class CalendarReminderSheetTest : public resttest::CalendarFixture<resttest::ScreenFlowTest> {
 protected:
  void SetUp() override {
    CalendarFixture::SetUp();
    logIn();
    release = comingRelease();
    ASSERT_TRUE(release);
    observer = foundation::NotificationCenter::defaultCenter().addObserver(
        kFinancialCalendarUpdateNotification, [this](const foundation::Notification& n) {
          announced.push_back(std::static_pointer_cast<OVApplicationFCListModel>(n.object));
        });
  }
  void TearDown() override {
    observer.reset();
    clock.reset();
    CalendarFixture::TearDown();
  }

  // A release three hours or more ahead on the back end's clock, without a reminder.
  static std::shared_ptr<OVApplicationFCListModel> comingRelease() {
    for (const auto& m : nextDay(std::nullopt, std::nullopt, 3 * 3600 * 1000))
      if (m->eventTime > double(simNowMs()) + 3 * 3600 * 1000 && !m->u_remindStatus()) return m;
    return nullptr;
  }
  // Pins the device clock `minutes` before the release.
  void minutesBefore(double minutes) { clock.emplace(release->eventTime / 1000 - minutes * 60); }

  std::shared_ptr<OVApplicationFCAddWarningSheetView> show(bool isModify) {
    auto sheet = OVApplicationFCAddWarningSheetView::viewWithModel(release, isModify);
    sheet->ov_showSheetPopupOn(first);
    settle();
    return sheet;
  }
  // The change sheet of a release whose reminder of `type` is on.
  std::shared_ptr<OVApplicationFCAddWarningSheetView> showStored(const char* type) {
    release->remindStatus = "ENABLE";
    release->remindType = type;
    return show(true);
  }
  // The alert time the sheet's line names, `minutes` before the release.
  std::string alertAt(int minutes) const {
    return ov_dateText(release->u_eventTime()->addingTimeInterval(-minutes * 60), OVDateShown::dayAndTime);
  }
  void settle() {
    for (int i = 0; i < 10; ++i) {
      clock->advance(0.1);
      foundation::RunLoop::main().runPending();
    }
    window->layoutIfNeeded();
  }
  static void tap(const std::shared_ptr<ui::Button>& b) {
    ASSERT_TRUE(b);
    b->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  }
  // Waits for the reminder request's answer to have been handled.
  bool answered(std::size_t requests) {
    return waitFor([&] { return control().requests("/calendar/addRemind").size() >= requests && !busy(); });
  }
  bool busy() {
    for (const auto& s : testsupport::listedPopups<OVApplicationFCAddWarningSheetView>())
      if (auto hud = ui::ProgressHUD::forView(*s); hud && !hud->isHidden() && hud->mode() != ui::ProgressHUD::Mode::Text)
        return true;
    return false;
  }
  static json::object sent() {
    auto params = lastRequest("/calendar/addRemind").at("params").as_object();
    params.erase("calendarEconomicRecordId");
    return params;
  }
  static bool shown(const std::shared_ptr<OVApplicationFCAddWarningSheetView>& sheet) {
    auto list = testsupport::listedPopups<OVApplicationFCAddWarningSheetView>();
    return std::find(list.begin(), list.end(), sheet) != list.end();
  }

  testsupport::DeviceTimeZone zone{"Asia/Tokyo"};
  std::shared_ptr<OVApplicationFCListModel> release;
  std::optional<testsupport::ScopedManualClock> clock;
  std::vector<std::shared_ptr<OVApplicationFCListModel>> announced;
  foundation::NotificationCenter::Token observer;
};

json::object params(const char* type, const char* status) { return {{"remindType", type}, {"status", status}}; }

TEST_F(CalendarReminderSheetTest, AddModeOffersWhatIsAheadAndStartsAtPublication) {
  struct Case {
    double minutesAhead;
    std::size_t rows;
  };
  for (const Case c : {Case{3, 1}, Case{5, 1}, Case{20, 4}, Case{61, 6}}) {
    minutesBefore(c.minutesAhead);
    auto sheet = OVApplicationFCAddWarningSheetView::viewWithModel(release);
    EXPECT_EQ(sheet->picker->numberOfRowsInComponent(0), int(c.rows)) << c.minutesAhead;
    EXPECT_EQ(sheet->picker->selectedRowInComponent(0), 0);
    EXPECT_TRUE(sheet->bottomButton->isEnabled());
    EXPECT_FALSE(sheet->cancelButton);
    clock.reset();
  }
  minutesBefore(20);
  auto sheet = OVApplicationFCAddWarningSheetView::viewWithModel(release);
  const std::string at = alertAt(0);
  EXPECT_EQ(sheet->sendTimeLabel->attributedText()->string(),
            ov_stringWithFormat(OVLocalizedString("Calendar_Will_Alert_At"), {at}));
  EXPECT_EQ(sheet->frame().width(), 375);
}

TEST_F(CalendarReminderSheetTest, ChangeModePreselectsTheStoredOffsetAndColoursItsTime) {
  minutesBefore(61);
  auto sheet = showStored("FIFTEEN_MINUTES_AGO");
  ASSERT_EQ(sheet->picker->selectedRowInComponent(0), 3);
  const std::string full = alertAt(15);
  const auto& line = *sheet->sendTimeLabel->attributedText();
  EXPECT_EQ(line.string(), ov_stringWithFormat(OVLocalizedString("Calendar_Will_Alert_At"), {full}));
  const auto hm = line.string().find(
      ov_dateText(release->u_eventTime()->addingTimeInterval(-15 * 60), OVDateShown::time));
  ASSERT_NE(hm, std::string::npos);
  EXPECT_EQ(*line.attributesAt(hm).foregroundColor, OVApplicationThemeManager::sharedManager().mainTextColor);
  EXPECT_FALSE(line.attributesAt(0).foregroundColor.has_value()) << "the rest takes the label's colour";
  shot("calendar-reminder-sheet-change");

  // Turning to the 10-minute row colours that title and moves the line.
  sheet->picker->selectRow(2, 0, false);
  sheet->didSelectRow(*sheet->picker, 2, 0);
  const auto title = sheet->attributedTitleForRow(*sheet->picker, 2, 0);
  EXPECT_EQ(title->attributesAt(0).font->pointSize, 14);
  EXPECT_EQ(*title->attributesAt(0).foregroundColor, OVApplicationThemeManager::sharedManager().mainTextColor);
  EXPECT_EQ(sheet->attributedTitleForRow(*sheet->picker, 3, 0)->attributesAt(0).font->pointSize, 12);
  const std::string ten = alertAt(10);
  EXPECT_NE(sheet->sendTimeLabel->attributedText()->string().find(ten), std::string::npos);
}

TEST_F(CalendarReminderSheetTest, AStoredOffsetNoLongerOfferedFallsBackToPublication) {
  minutesBefore(20);
  auto sheet = showStored("ONE_HOUR_AGO");
  EXPECT_EQ(sheet->picker->selectedRowInComponent(0), 0);
  tap(sheet->modifyButton);
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(sent(), params("PUBLISHED", "ENABLE"));
  EXPECT_EQ(lastRequest("/calendar/addRemind").at("params").at("calendarEconomicRecordId"), json::value(release->id));

  ASSERT_EQ(announced.size(), 1u) << "posted once";
  EXPECT_EQ(announced[0], release) << "with the release itself";
  EXPECT_EQ(release->remindType, "PUBLISHED");
  EXPECT_EQ(messageHudText(*sheet), OVLocalizedString("Msg_Successful"));
  clock->advance(0.2);
  foundation::RunLoop::main().runPending();
  EXPECT_TRUE(shown(sheet)) << "still open before 0.25 s";
  settle();
  EXPECT_FALSE(shown(sheet)) << "closed 0.25 s after the success";

  release->remindType = "ONE_HOUR_AGO";
  auto again = show(true);
  tap(again->cancelButton);
  ASSERT_TRUE(answered(2));
  EXPECT_EQ(sent(), params("PUBLISHED", "DISABLE"));
  EXPECT_FALSE(release->u_remindStatus());
  EXPECT_EQ(announced.size(), 2u);
}

TEST_F(CalendarReminderSheetTest, ARefusalShowsTheMessageAndKeepsEverything) {
  minutesBefore(61);
  auto sheet = show(false);
  sheet->picker->selectRow(3, 0, false);
  control().fault({{"path", "/calendar/addRemind"}, {"code", 500}, {"msg", "Reminders are paused"}});
  tap(sheet->bottomButton);
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(sent(), params("FIFTEEN_MINUTES_AGO", "ENABLE"));
  EXPECT_EQ(messageHudText(*sheet), "Reminders are paused");
  EXPECT_TRUE(announced.empty());
  EXPECT_FALSE(release->remindStatus.has_value());
  settle();
  EXPECT_TRUE(shown(sheet));
  EXPECT_EQ(sheet->picker->selectedRowInComponent(0), 3);
}

TEST_F(CalendarReminderSheetTest, AnAnswerAfterTheSheetClosedStillUpdatesAndAnnouncesTheRelease) {
  minutesBefore(61);
  auto sheet = show(false);
  shot("calendar-reminder-sheet-add");
  sheet->picker->selectRow(3, 0, false);
  control().fault({{"path", "/calendar/addRemind"}, {"hold", true}});
  tap(sheet->bottomButton);
  tap(sheet->closeButton);
  settle();
  EXPECT_FALSE(shown(sheet));
  std::weak_ptr<OVApplicationFCAddWarningSheetView> gone = sheet;
  sheet.reset();
  releaseWhenHeld("/calendar/addRemind");
  ASSERT_TRUE(waitFor([&] { return !announced.empty(); }));
  EXPECT_TRUE(gone.expired()) << "the request does not keep the sheet";
  EXPECT_EQ(announced[0], release);
  EXPECT_TRUE(release->u_remindStatus());
  EXPECT_EQ(release->remindType, "FIFTEEN_MINUTES_AGO");

  // Read back in the day's list.
  bool found = false;
  const std::int64_t at = std::int64_t(release->eventTime);
  for (const auto& m : releases(at, at))
    if (m->id == release->id) found = m->u_remindStatus() && m->remindType == "FIFTEEN_MINUTES_AGO";
  EXPECT_TRUE(found);
}

TEST_F(CalendarReminderSheetTest, WithNoOffsetLeftOnlyTheCancellationGoesOut) {
  minutesBefore(0);
  auto add = OVApplicationFCAddWarningSheetView::viewWithModel(release);
  EXPECT_EQ(add->picker->numberOfRowsInComponent(0), 0);
  EXPECT_FALSE(add->bottomButton->isEnabled());
  const std::string at = alertAt(0);
  EXPECT_NE(add->sendTimeLabel->attributedText()->string().find(at), std::string::npos) << "the line shows offset 0";

  auto change = showStored("TEN_MINUTES_AGO");
  EXPECT_FALSE(change->modifyButton->isEnabled());
  tap(change->cancelButton);
  ASSERT_TRUE(answered(1));
  EXPECT_EQ(sent(), params("TEN_MINUTES_AGO", "DISABLE")) << "the release's own offset";
}

}  // namespace
