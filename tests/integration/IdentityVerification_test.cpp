// The identity form, its photos, the confirmation screen and the submission against the
// simulated broker, on a navigation stack in a key window: what the form asks for by region, the
// age rule, the uploads and where they are kept, the checks before submitting and each answer.
// With VUVUZ_RENDER_DIR set, the screens and popups are also written there as PNG files.
#include "HomeStackFixture.h"

#include "ACCOUNT/VC/OVTradeActiveRealNameFillViewController.h"
#include "ACCOUNT/VC/OVTradeActiveRealNameInfoViewController.h"
#include "ACCOUNT/VW/OVApplicationKycQuitPopup.h"
#include "ACCOUNT/VW/OVApplicationKycSuccessPopup.h"
#include "ACCOUNT/VW/OVTradeActiveLiveReviewSheetView.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "Foundation/Date.h"
#include "Foundation/URLPatternRegistry.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "Services/KitJournal.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/TextField.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "WebImage/ImageCache.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using resttest::HomeStackTest;
using Form = OVTradeActiveRealNameFillViewController;
namespace json = boost::json;

constexpr const char* kPageInfo = "/user/info/identity/pageInfo";
constexpr const char* kAudit = "/user/info/update/identity/audit";

class IdentityVerification : public HomeStackTest {
 protected:
  void SetUp() override {
    HomeStackTest::SetUp();
    photos::HeadlessPhotoPicker::reset();
    KitJournal::clear();
    testsupport::clearListedPopups();
    testsupport::solidImage(60, 40, 0xFF3366CC)->writePng(photo_.string());
    settle();
  }
  void TearDown() override {
    photos::HeadlessPhotoPicker::reset();
    HomeStackTest::TearDown();
  }

  // A user of its own whose identity check has not started.
  static void signInNewUser() {
    static int next = 0;
    OVCustomerManager::sharedManager().logout();
    registerAndLogIn("81-1394444" + std::to_string(1000 + next++));
    ASSERT_TRUE(waitFor([] { return m().openInfo && m().kycInfo; }));
    settle();
  }
  // Sends the form on; answers the confirmation screen it opened, settled (null when none opened).
  std::shared_ptr<OVTradeActiveRealNameInfoViewController> submit(Form& form) {
    form.p_onSubmitAction();
    auto info = std::dynamic_pointer_cast<OVTradeActiveRealNameInfoViewController>(nav_->topViewController());
    if (info) settle();
    return info;
  }
  // The form pushed on the stack, once the opening requests have answered.
  std::shared_ptr<Form> openForm() {
    auto form = std::make_shared<Form>();
    form->setHidesBottomBarWhenPushed(true);
    nav_->pushViewController(form, false);
    settle();
    EXPECT_TRUE(waitFor([&] { return !control().requests(kPageInfo).empty() && !hud(form->view()); }));
    settle();
    window_->layoutIfNeeded();
    return form;
  }
  static std::shared_ptr<ui::ProgressHUD> hud(const ui::ViewPtr& view) { return ui::ProgressHUD::forView(*view); }
  static std::optional<std::string> hudMessage(const ui::ViewPtr& view) {
    auto h = hud(view);
    if (!h || h->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return h->label()->text();
  }
  static void pageInfoAnswers(const json::object& data) {
    control().fault({{"path", kPageInfo}, {"data", data}});
  }
  // Applies a region as the region sheet does, and waits for its page information.
  static void choose(Form& form, const std::string& code) {
    control().clearRequests();
    for (const auto& r : form.regions.value_or(std::vector<OVApplicationRegionModel>{}))
      if (r.code == code) form.p_handleRegion(r);
    ASSERT_TRUE(waitFor([&] { return !control().requests(kPageInfo).empty() && !hud(form.view()); }));
    settle();
  }
  // The photo slots the footer shows, top to bottom.
  static std::vector<ui::Button*> slots(Form& form) {
    std::vector<ui::Button*> shown;
    for (const auto& button : {form.frontSideButton(), form.backSideButton(), form.addressButton(), form.selfieButton()})
      if (button->superview() == form.footView()) shown.push_back(button.get());
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->frame().minY() < b->frame().minY(); });
    return shown;
  }
  // Picks the test photo for the slot and waits for its upload.
  void upload(Form& form, const std::shared_ptr<ui::Button>& slot) {
    const size_t before = photos::HeadlessPhotoPicker::sessions().size();
    photos::HeadlessPhotoPicker::queueChoice({photo_});
    slot->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] {
      const auto& sessions = photos::HeadlessPhotoPicker::sessions();
      return sessions.size() > before && !sessions.back()->isOpen();
    }));
    ASSERT_TRUE(waitFor([&] { return slot->isSelected() && !hud(form.view()); }));
    settle();
  }
  // Every value and photo a submission needs, as the user would leave them.
  static void fillAll(Form& form) {
    form.nameInputView->textField()->setText("Kai Mori");
    form.name = "Kai Mori";
    form.birthString = "1990-01-15";
    static int documents = 0;  // the broker refuses a number another user filed
    form.documentId = "T-" + std::to_string(++documents);
    form.certType = "PASSPORT";
    form.certString = "Passport";
    form.frontImageUrl = "/f";
    form.backImageUrl = "/b";
    form.addressImageUrl = "/a";
    form.selfieImageUrl = "/s";
  }
  static bool shaking(const ui::ViewPtr& view) { return view && ui::hasAnimation(*view, "shake"); }
  static std::string yearsAgo(int years, int days = 0) {
    const double t = foundation::Date::now().secondsSince1970() - days * 86400.0;
    return Form::latestBirthday(foundation::Date(t), years);
  }

  testsupport::TemporaryFolder folder_;
  std::filesystem::path photo_ = folder_.path() / "document.png";};

TEST_F(IdentityVerification, TheRegionDecidesWhichPhotosTheFormAsksFor) {
  signInNewUser();
  auto form = openForm();
  ASSERT_TRUE(form->region);
  EXPECT_EQ(form->countryCode, "JP") << "the user's own region is chosen";
  EXPECT_EQ(slots(*form).size(), 2u);
  shot("identity-form-two-slots.png");

  struct Case {
    const char* name;
    json::object info;
    std::vector<ui::Button*> slots;
  } cases[] = {
      {"both", {{"adultAge", 21}, {"provideAddrProof", true}, {"provideSelfieWithID", true}},
       {form->frontSideButton().get(), form->backSideButton().get(), form->addressButton().get(), form->selfieButton().get()}},
      {"neither", {{"adultAge", 18}, {"provideAddrProof", false}, {"provideSelfieWithID", false}},
       {form->frontSideButton().get(), form->backSideButton().get()}},
      {"address only", {{"provideAddrProof", true}},
       {form->frontSideButton().get(), form->backSideButton().get(), form->addressButton().get()}},
      {"selfie only", {{"provideSelfieWithID", true}},
       {form->frontSideButton().get(), form->backSideButton().get(), form->selfieButton().get()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pageInfoAnswers(c.info);
    choose(*form, "GB");
    EXPECT_EQ(form->countryInputView->textField()->text(), "United Kingdom") << "the name alone, no suffix";
    EXPECT_TRUE(waitFor([&] {
      window_->layoutIfNeeded();
      return slots(*form) == c.slots;
    }));
  }
  // The last case: the selfie sits 10 below the back slot.
  const auto back = form->backSideButton()->frame();
  EXPECT_DOUBLE_EQ(form->selfieButton()->frame().minY() - back.maxY(), 10);
  EXPECT_EQ(form->addressButton()->cornerRadius(), 0) << "the proof of address keeps square corners";
  EXPECT_EQ(form->selfieButton()->cornerRadius(), 6);

  control().clearFaults();
  choose(*form, "GB");
  shot("identity-form-four-slots.png");
}

TEST_F(IdentityVerification, WithoutTheUsersRegionInTheListTheFirstIsChosen) {
  signInNewUser();
  control().fault({{"path", "/user/info/identity/region/list"},
                   {"data", json::array{json::object{{"code", "US"}, {"desc", "United States"}},
                                        json::object{{"code", "GB"}, {"desc", "United Kingdom"}}}}});
  auto form = openForm();
  EXPECT_EQ(form->countryCode, "US");
  EXPECT_EQ(form->countryString, "United States");
  EXPECT_EQ(lastRequest(kPageInfo).at("params").at("region").as_string(), "US");
}

TEST_F(IdentityVerification, TheAgeLimitFollowsTheRegionInWholeDates) {
  signInNewUser();
  auto form = openForm();
  EXPECT_EQ(form->ageLimit(), 18);
  // Twenty years old: kept under 18, too young for 21.
  const std::string twenty = yearsAgo(20);
  form->birthString = twenty;
  form->setAgeLimit(18);
  EXPECT_EQ(form->birthString, twenty);

  pageInfoAnswers({{"adultAge", 21}});
  choose(*form, "GB");
  EXPECT_EQ(form->ageLimit(), 21);
  EXPECT_EQ(form->birthString, "") << "too young for 21";

  const std::string justOld = yearsAgo(21);
  form->birthString = justOld;
  pageInfoAnswers({{"provideAddrProof", true}});
  choose(*form, "JP");
  EXPECT_EQ(form->ageLimit(), 21) << "an answer without an age keeps the limit in force";
  EXPECT_EQ(form->birthString, justOld) << "21 today is old enough";
  EXPECT_TRUE(form->needAddress) << "its photo flags still apply";

  form->birthString = yearsAgo(21, -1);  // 21 tomorrow
  form->setAgeLimit(21);
  EXPECT_EQ(form->birthString, "");
}

TEST_F(IdentityVerification, AnUploadedPhotoFillsItsSlotAndStaysInMemoryOnly) {
  signInNewUser();
  auto form = openForm();
  const auto& front = form->frontSideButton();
  upload(*form, front);
  ASSERT_FALSE(form->frontImageUrl.empty());
  EXPECT_TRUE(front->isSelected());
  EXPECT_EQ(lastRequest("/common/upload").at("params").at("uploadType").as_string(), "USER_IDENTITY");
  auto& cache = webimage::ImageCache::sharedImageCache();
  EXPECT_TRUE(cache.imageFromMemoryCacheForKey(form->frontImageUrl));
  EXPECT_FALSE(cache.imageFromDiskCacheForKey(form->frontImageUrl)) << "identity photos never go to disk";

  // A new pick that fails empties the slot and tells why over it.
  control().fault({{"path", "/common/upload"}, {"code", 500}, {"msg", "storage is full"}});
  photos::HeadlessPhotoPicker::queueChoice({photo_});
  front->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return hudMessage(front).has_value(); }));
  EXPECT_EQ(hudMessage(front), "storage is full");
  EXPECT_EQ(form->frontImageUrl, "");
  EXPECT_FALSE(front->isSelected());

  control().clearFaults();
  upload(*form, front);
  const std::string stored = form->frontImageUrl;
  ASSERT_TRUE(cache.imageFromMemoryCacheForKey(stored));
  OVCustomerManager::sharedManager().logout();
  settle();
  EXPECT_FALSE(cache.imageFromMemoryCacheForKey(stored)) << "signing out drops identity photos";
}

TEST_F(IdentityVerification, SubmitPointsAtTheFirstMissingValueOrPhoto) {
  signInNewUser();
  auto form = openForm();
  struct Case {
    const char* name;
    std::function<void(Form&)> spoil;
    std::function<ui::ViewPtr(Form&)> shaken;
  } cases[] = {
      {"no back photo", [](Form& f) { f.backImageUrl.clear(); }, [](Form& f) { return f.backSideButton(); }},
      {"no front or back photo", [](Form& f) { f.backImageUrl.clear(), f.frontImageUrl.clear(); },
       [](Form& f) { return f.frontSideButton(); }},
      {"a name of blanks", [](Form& f) { f.name = "   "; }, [](Form& f) { return f.nameInputView; }},
      {"a document number of blanks before a missing type", [](Form& f) { f.documentId = " \t", f.certType.clear(); },
       [](Form& f) { return f.idInputView; }},
      {"no selfie where the region asks for one", [](Form& f) { f.needSelfie = true, f.selfieImageUrl.clear(); },
       [](Form& f) { return f.selfieButton(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fillAll(*form);
    form->needAddress = form->needSelfie = false;
    c.spoil(*form);
    form->p_onSubmitAction();
    settle();
    const auto expected = c.shaken(*form);
    EXPECT_TRUE(shaking(expected));
    for (const ui::ViewPtr& other : {ui::ViewPtr(form->frontSideButton()), ui::ViewPtr(form->backSideButton()),
                                     ui::ViewPtr(form->selfieButton()), ui::ViewPtr(form->nameInputView)})
      if (other != expected) { EXPECT_FALSE(shaking(other)); }
    EXPECT_EQ(nav_->topViewController(), form) << "nothing is confirmed yet";
    foundation::RunLoop::main().runFor(0.3);  // the shake ends
  }
}

TEST_F(IdentityVerification, OnlyThePhotosTheRegionAsksForAreSent) {
  signInNewUser();
  auto form = openForm();
  struct Case {
    bool address, selfie;
    const char* photos;
  } cases[] = {{false, true, "/f,/b,/s"}, {false, false, "/f,/b"}, {true, true, "/f,/b,/a,/s"}, {true, false, "/f,/b,/a"}};
  for (const auto& c : cases) {
    fillAll(*form);
    form->needAddress = c.address;
    form->needSelfie = c.selfie;
    EXPECT_EQ(form->photosText(), c.photos);
  }
}

TEST_F(IdentityVerification, ADocumentBoundElsewhereLeadsBackToTheFilledForm) {
  signInNewUser();
  auto form = openForm();
  fillAll(*form);
  form->documentId = "P1000001";  // the demo user's passport
  auto info = submit(*form);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->name, "Kai Mori");
  EXPECT_EQ(info->cardNumber, "P1000001");
  shot("identity-confirmation.png");

  info->nextButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVPopup>().empty(); }));
  auto alert = testsupport::listedPopups<OVPopup>().front();
  EXPECT_EQ(alert->content(), OVLocalizedString("ID_Card_Bound_Tip"));
  const auto sent = lastRequest(kAudit).at("params").as_object();
  EXPECT_EQ(sent.at("photos").as_string(), "/f,/b");
  EXPECT_EQ(sent.at("name").as_string(), "Kai Mori");
  EXPECT_EQ(sent.at("region").as_string(), "JP");

  ASSERT_EQ(alert->buttons().size(), 1u);
  alert->buttons()[0]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == form; }));
  EXPECT_EQ(form->name, "Kai Mori");
  EXPECT_EQ(form->documentId, "P1000001");
  EXPECT_EQ(form->frontImageUrl, "/f");
}

TEST_F(IdentityVerification, AnotherRefusalShowsItsMessageOnTheConfirmationScreen) {
  signInNewUser();
  auto form = openForm();
  fillAll(*form);
  auto info = submit(*form);
  ASSERT_TRUE(info);
  control().fault({{"path", kAudit}, {"code", 601}, {"msg", "review is closed today"}});
  info->nextButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return hudMessage(info->view()).has_value(); }));
  EXPECT_EQ(hudMessage(info->view()), "review is closed today");
  EXPECT_EQ(nav_->topViewController(), info);

  control().clearFaults();
  control().clearRequests();
  info->nextButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == home_; }));
  EXPECT_EQ(control().requests(kAudit).size(), 1u) << "a second confirm sends the data again";
}

TEST_F(IdentityVerification, AcceptanceReturnsToTheRootWithTheSuccessPopup) {
  signInNewUser();
  auto form = openForm();
  fillAll(*form);
  auto info = submit(*form);
  ASSERT_TRUE(info);
  control().clearRequests();
  info->nextButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == home_; }));
  EXPECT_FALSE(control().requests("/trade/account/open/info").empty()) << "the opening information is refreshed";
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationKycSuccessPopup>().empty()) << "the popup follows 0.5 s later";
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVApplicationKycSuccessPopup>().empty(); }));
  const auto& lines = KitJournal::lines();
  auto logged = [&](const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_TRUE(logged("attribution.event kyc "));
  EXPECT_TRUE(logged("appEvents.event fb_mobile_achievement_unlocked "));
  shot("identity-success-popup.png");
}

TEST_F(IdentityVerification, ASuccessfulStatusAnswerWithoutDataEmptiesTheRecord) {
  signInNewUser();
  m().kycInfo = OVApplicationKycInfoModel{};
  m().kycInfo->status = "PENDING_REVIEW";
  control().fault({{"path", "/user/info/identity/status"}, {"data", nullptr}});
  bool done = false;
  m().getKycStatusOnCompletionBlock([&](bool, const std::optional<std::string>&) { done = true; });
  ASSERT_TRUE(waitFor([&] { return done; }));
  EXPECT_FALSE(m().kycInfo);
  EXPECT_EQ(m().openInfoStatus(), 0);
}

TEST_F(IdentityVerification, LeavingTheFormAsksFirstNamingTheBonus) {
  signInNewUser();
  auto form = openForm();
  form->p_showQuitAlert();
  settle();
  auto popups = testsupport::listedPopups<OVApplicationKycQuitPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_NE(popups[0]->giveupButton->currentTitle().value_or("").find("$20"), std::string::npos)
      << "the broker's bonus of 20";
  shot("identity-quit-popup.png");
  popups[0]->giveupButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == home_; }));
}

TEST_F(IdentityVerification, AUserWithoutACheckGoesFromTheRouteToReview) {
  signInNewUser();
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/kyc"));
  std::shared_ptr<Form> form;
  ASSERT_TRUE(waitFor([&] { return (form = std::dynamic_pointer_cast<Form>(nav_->topViewController())) != nullptr; }));
  ASSERT_TRUE(waitFor([&] { return form->regions && !hud(form->view()); }));
  settle();
  window_->layoutIfNeeded();

  // The region sheet, as the user taps it: United Kingdom asks for all four photos.
  form->p_showRegionSheet();
  settle();
  auto sheets = testsupport::listedPopups<OVBottomSheetPopup>();
  ASSERT_EQ(sheets.size(), 1u);
  auto it = std::find_if(sheets[0]->actions.begin(), sheets[0]->actions.end(),
                         [](const auto& a) { return a->title == "United Kingdom"; });
  ASSERT_NE(it, sheets[0]->actions.end());
  control().clearRequests();
  sheets[0]->didSelectRowAtIndexPath(*sheets[0]->tableView, {0, it - sheets[0]->actions.begin()});
  ASSERT_TRUE(waitFor([&] { return form->needAddress && form->needSelfie && !hud(form->view()); }));
  settle();

  auto type = std::find_if(form->documentTypes.begin(), form->documentTypes.end(),
                           [](const auto& t) { return t.type == "PASSPORT"; });
  ASSERT_NE(type, form->documentTypes.end());
  form->nameInputView->textField()->setText("Kai Mori");
  form->name = "Kai Mori";
  form->idInputView->textField()->setText("GB-778");
  form->documentId = "GB-778";
  form->certType = type->type;
  form->certString = type->name;
  form->birthString = yearsAgo(30);
  for (const auto& slot : {form->frontSideButton(), form->backSideButton(), form->addressButton(), form->selfieButton()})
    upload(*form, slot);
  const std::string photos = form->photosText();
  EXPECT_EQ(std::count(photos.begin(), photos.end(), ','), 3);

  auto info = submit(*form);
  ASSERT_TRUE(info);
  info->nextButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == home_; }));
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVApplicationKycSuccessPopup>().empty(); }));
  EXPECT_EQ(lastRequest(kAudit).at("params").at("region").as_string(), "GB");

  testsupport::clearListedPopups();
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/kyc"));
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().empty(); }))
      << "the check is under review now";
}

}  // namespace
