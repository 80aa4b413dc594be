#pragma once
// The identity form: full name, date of birth, document type and number and the document's
// region, then the document photos the region asks for (front and back always, a proof of address
// and a selfie holding the document when the region says so), each uploaded as soon as it is
// picked, and a submit button that checks every value, shows the confirmation screen and sends
// the data for review. The region also sets the minimum age. Leaving by the back button or a
// quick right swipe asks first (the quit popup). Starts empty apart from the user's region; keeps
// nothing on the device. Made with plain construction; main thread only.

#include "ACCOUNT/ML/OVTradeDocumentTypeModel.h"
#include "BASE/OVApplicationBaseTableViewController.h"
#include "COMMON/NAVIGATION/OVQuitSwipeScreen.h"
#include "Foundation/Date.h"
#include "RUNINFO/OVApplicationRegionModel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVApplicationNomalInputView;
class OVDispatchGroup;
namespace ui {
class Button;
}

class OVTradeActiveRealNameFillViewController
    : public OVQuitSwipeScreen<OVApplicationBaseTableViewController> {
 public:
  OVTradeActiveRealNameFillViewController();

  // Age rule, in whole Gregorian dates ---
  // The latest birthday a user of `ageLimit` may have on `today` ("yyyy-MM-dd").
  static std::string latestBirthday(foundation::Date today, int32_t ageLimit);
  // Whether `birthday` ("yyyy-MM-dd") plus `ageLimit` years is not after `today`; unreadable: no.
  static bool isOldEnough(const std::string& birthday, int32_t ageLimit, foundation::Date today);

  // Form state ---
  std::string name;
  std::string birthString;
  std::string certType;
  std::string certString;
  std::string documentId;
  std::string countryString;
  std::string countryCode;
  std::optional<OVApplicationRegionModel> region;
  std::optional<std::vector<OVApplicationRegionModel>> regions;
  std::vector<OVTradeDocumentTypeModel> documentTypes;
  bool needAddress = false;
  bool needSelfie = false;
  std::string frontImageUrl, backImageUrl, addressImageUrl, selfieImageUrl;

  int32_t ageLimit() const { return ageLimit_; }
  // Also clears a date of birth that the new limit makes too young.
  void setAgeLimit(int32_t limit);

  // Views ---
  // Two sections: the name (kind 0); date of birth, document type, document number, region (1-4).
  const std::vector<std::vector<int64_t>>& dataSource();
  std::shared_ptr<OVApplicationNomalInputView> nameInputView, birthInputView, typeInputView, idInputView,
      countryInputView;
  const ui::ViewPtr& headView();
  const ui::ViewPtr& footView();
  const std::shared_ptr<ui::Button>& frontSideButton();
  const std::shared_ptr<ui::Button>& backSideButton();
  const std::shared_ptr<ui::Button>& addressButton();
  const std::shared_ptr<ui::Button>& selfieButton();
  const std::shared_ptr<ui::Button>& submitButton();

  // Loading and the region ---
  void p_request();
  void p_requestRegion(const std::shared_ptr<OVDispatchGroup>& group);
  // `then` runs after a successful answer has been stored.
  void p_requestDocumentTypes(const std::shared_ptr<OVDispatchGroup>& group, std::function<void()> then = {});
  void setRegions(std::optional<std::vector<OVApplicationRegionModel>> list);
  void p_handleRegion(const OVApplicationRegionModel& chosen);
  void p_requestPageInfo();
  // Rebuilds the footer for the current photo requirements; the slots keep their photos.
  void handleAddressAndSelfie();

  // Row actions ---
  void p_showBirthdayPickerView();
  void p_showDocumentTypeSheet();
  void p_showRegionSheet();
  void p_showQuitAlert() override;

  // Photos ---
  void p_onFrontButtonAction(const std::shared_ptr<ui::Button>& sender);
  void p_onBackButtonAction(const std::shared_ptr<ui::Button>& sender);
  void p_onAddressButtonAction(const std::shared_ptr<ui::Button>& sender);
  void p_onSelfieButtonAction(const std::shared_ptr<ui::Button>& sender);
  void p_onRealInterpreationAction();

  // Submission ---
  void p_onSubmitAction();
  // The row or slot of the first value still missing, in the order the checks run (null while
  // that row is not built yet); nullopt when nothing is.
  std::optional<ui::ViewPtr> firstMissing();
  // Submit takes a tap once nothing is missing, and looks it.
  void p_refreshSubmit();
  void p_submitRequest();
  // The URLs sent: front, back, then address and selfie when the region asks for them.
  std::string photosText() const;

  // Screen ---
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  bool zud_titleInLeft() const override { return true; }
  bool zud_navigationShadowImageHidden() const override { return false; }

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0.001; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;

 private:
  void p_setupViews();
  void p_pickPhoto(const std::shared_ptr<ui::Button>& slot, std::string OVTradeActiveRealNameFillViewController::*url);
  std::shared_ptr<ui::Button> p_makeSlot(const std::string& titleKey, const std::string& name, bool rounded,
                                         void (OVTradeActiveRealNameFillViewController::*action)(
                                             const std::shared_ptr<ui::Button>&));
  void p_applyRegionText();
  void p_takeSwipe() { p_takeBackSwipe(); }
  void p_giveUpSwipe() { p_giveUpBackSwipe(); }

  int32_t ageLimit_ = 18;
  std::vector<std::vector<int64_t>> dataSource_;
  ui::ViewPtr headView_, footView_;
  std::shared_ptr<ui::Button> frontSideButton_, backSideButton_, addressButton_, selfieButton_, submitButton_;
  std::map<int64_t, ui::TableViewCellPtr> cells_;
  // The group of the opening requests while they run: the page information joins it, so the one
  // HUD stays until all three have answered.
  std::shared_ptr<OVDispatchGroup> openingGroup_;
};
