#include "ACCOUNT/VC/OVTradeActiveRealNameFillViewController.h"

#include "UIKit/Audit/ScreenAudit.h"
#include "ACCOUNT/VC/OVIdentityPickers.h"
#include "ACCOUNT/VC/OVTradeActiveRealNameInfoViewController.h"
#include "ACCOUNT/VW/OVApplicationKycQuitPopup.h"
#include "ACCOUNT/VW/OVApplicationKycSuccessPopup.h"
#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIImage+Alpha_Resize_RoundedCorner.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/Calendar.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Shake.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/PanGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "USER/LOGIN/VW/INPUT/OVFormInputCell.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

using A = ui::LayoutAttribute;
constexpr std::uint64_t kIdentityUploadType = 3;  // "USER_IDENTITY"

// Year, month and day of `date` in the Gregorian calendar of the device zone.
std::tuple<int, int, int> realNameGregorianDay(foundation::Date date) {
  const foundation::Calendar gregorian(foundation::CalendarIdentifier::gregorian);
  const auto c = gregorian.components(foundation::CalendarUnit::year | foundation::CalendarUnit::month |
                                          foundation::CalendarUnit::day,
                                      date);
  return {c.year.value_or(0), c.month.value_or(1), c.day.value_or(1)};
}

template <class T>
std::vector<T> realNameValues(const std::vector<std::shared_ptr<T>>& models) {
  std::vector<T> values;
  for (const auto& m : models)
    if (m) values.push_back(*m);
  return values;
}

bool realNameFilled(const std::string& text) {
  return text.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

double realNameShortSide() {
  const ui::Size size = ui::Screen::mainScreen().bounds().size;
  return std::min(size.width, size.height);
}

void realNameShake(const ui::ViewPtr& view) {
  if (view) ui::shake(*view);
}

}  // namespace

OVTradeActiveRealNameFillViewController::OVTradeActiveRealNameFillViewController()
    : OVQuitSwipeScreen(ui::TableViewStyle::Grouped) {}

// Age rule -------------------------------------------------------------------------------------------

std::string OVTradeActiveRealNameFillViewController::latestBirthday(foundation::Date today, int32_t ageLimit) {
  const foundation::Calendar gregorian(foundation::CalendarIdentifier::gregorian);
  const auto moved = gregorian.dateByAddingUnit(foundation::CalendarUnit::year, -ageLimit, today);
  return OVDateFormatter("yyyy-MM-dd").stringFromDate(moved.value_or(today));
}

bool OVTradeActiveRealNameFillViewController::isOldEnough(const std::string& birthday, int32_t ageLimit,
                                                          foundation::Date today) {
  int y = 0, m = 0, d = 0;
  if (std::sscanf(birthday.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return false;
  const auto [ty, tm, td] = realNameGregorianDay(today);
  // A 29 February birthday comes of age on 1 March in a common year.
  return std::make_tuple(y + ageLimit, m, d) <= std::make_tuple(ty, tm, td);
}

void OVTradeActiveRealNameFillViewController::setAgeLimit(int32_t limit) {
  ageLimit_ = limit;
  if (birthString.empty() || isOldEnough(birthString, ageLimit_, foundation::Date::now())) return;
  birthString.clear();
  if (birthInputView) birthInputView->textField()->setText("");
  if (submitButton_) p_refreshSubmit();
}

// Views -----------------------------------------------------------------------------------------------

const std::vector<std::vector<int64_t>>& OVTradeActiveRealNameFillViewController::dataSource() {
  if (dataSource_.empty()) dataSource_ = {{0}, {1, 2, 3, 4}};
  return dataSource_;
}

const ui::ViewPtr& OVTradeActiveRealNameFillViewController::headView() {
  if (!headView_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    const double width = view()->bounds().width();
    headView_ = std::make_shared<ui::View>(ui::Rect{0, 0, width, 0});
    headView_->setBackgroundColor(theme.backgroundColor);
    auto title = labelWithText(OVLocalizedString("Open_Real_Title"), OVCommon::numberFontWithFontName("FZDHTJW--GB1-0", 23),
                               theme.titleColor_new, ui::TextAlignment::Left);
    auto subtitle = labelWithText(OVLocalizedString("Open_Real_SubTitle"), ui::Font::systemFont(12),
                                  theme.subTitleColor_new_lighter, ui::TextAlignment::Left);
    subtitle->setNumberOfLines(0);
    headView_->addSubview(title);
    headView_->addSubview(subtitle);
    ui::makeConstraints(*title, [](ui::ConstraintMaker& m) {
      m.left().equalTo(15);
      m.right().equalTo(-15);
      m.top().equalTo(25);
    });
    ui::makeConstraints(*subtitle, [&](ui::ConstraintMaker& m) {
      m.left().right().equalTo(title);
      m.top().equalTo(ui::anchor(title, A::Bottom)).offset(8);
      m.bottom().equalTo(-20);
    });
    headView_->setFrame({0, 0, width, ui::fittingHeight(*headView_, width).value_or(0)});
  }
  return headView_;
}

std::shared_ptr<ui::Button> OVTradeActiveRealNameFillViewController::p_makeSlot(
    const std::string& titleKey, const std::string& name, bool rounded,
    void (OVTradeActiveRealNameFillViewController::*action)(const std::shared_ptr<ui::Button>&)) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color grey = ui::Color::hexOr("F5F5F5", theme.backgroundColor);
  auto slot = std::make_shared<ui::Button>();
  slot->setBackgroundColor(grey);
  slot->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  // The title's box is widened by the picture's offset: centred, the caption stands under the icon.
  slot->titleLabel()->setTextAlignment(ui::TextAlignment::Center);
  slot->setTitleColor(theme.subTitleColor_new_lighter, ui::ControlStateNormal);
  slot->setTitle(OVLocalizedString(titleKey), ui::ControlStateNormal);
  slot->setTitle(std::string(), ui::ControlStateSelected);
  slot->setImage(ui::Image::named("icon_realname_camera"), ui::ControlStateNormal);
  slot->setImage(mx_imageWithPureColor(ui::Color::clear()), ui::ControlStateSelected);
  slot->setBackgroundImage(mx_imageWithPureColor(grey), ui::ControlStateNormal);
  if (rounded) setCorner(*slot, 6);
  slot->setClipsToBounds(true);
  slot->setAccessibilityLabel(name);
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<ui::Button> weakSlot = slot;
  ov_addEvent(*slot, ui::ControlEventTouchUpInside, [weak, weakSlot, action](ui::Button&) {
    auto self = weak.lock();
    auto button = weakSlot.lock();
    if (self && button) ((*self).*action)(button);
  });
  mx_verticalCenterImageAndTitle(*slot, 8);
  return slot;
}

const std::shared_ptr<ui::Button>& OVTradeActiveRealNameFillViewController::frontSideButton() {
  if (!frontSideButton_)
    frontSideButton_ = p_makeSlot("Open_Real_FrontSide", "front photo", true, &OVTradeActiveRealNameFillViewController::p_onFrontButtonAction);
  return frontSideButton_;
}

const std::shared_ptr<ui::Button>& OVTradeActiveRealNameFillViewController::backSideButton() {
  if (!backSideButton_)
    backSideButton_ = p_makeSlot("Open_Real_BackSide", "back photo", true, &OVTradeActiveRealNameFillViewController::p_onBackButtonAction);
  return backSideButton_;
}

const std::shared_ptr<ui::Button>& OVTradeActiveRealNameFillViewController::addressButton() {
  if (!addressButton_)
    addressButton_ =
        p_makeSlot("Open_Real_AddressImage", "address photo", false, &OVTradeActiveRealNameFillViewController::p_onAddressButtonAction);
  return addressButton_;
}

const std::shared_ptr<ui::Button>& OVTradeActiveRealNameFillViewController::selfieButton() {
  if (!selfieButton_)
    selfieButton_ = p_makeSlot("Open_Real_Selfie", "selfie photo", true, &OVTradeActiveRealNameFillViewController::p_onSelfieButtonAction);
  return selfieButton_;
}

const std::shared_ptr<ui::Button>& OVTradeActiveRealNameFillViewController::submitButton() {
  if (!submitButton_) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    submitButton_ = ov_buttonInitWithTitle(OVLocalizedString("Btn_Submit"), theme.themeTextColor, ui::Font::systemFont(16));
    submitButton_->setBackgroundColor(theme.mainColor);
    submitButton_->setAccessibilityIdentifier("submit");
    // Faint until the form is complete, on purpose.
    ui::setAuditExemptions(*submitButton_, ui::AuditDisabledLook);
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*submitButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->p_onSubmitAction();
    });
  }
  return submitButton_;
}

const ui::ViewPtr& OVTradeActiveRealNameFillViewController::footView() {
  if (footView_) return footView_;
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = view()->bounds().width();
  auto foot = std::make_shared<ui::View>(ui::Rect{0, 0, width, 0});
  auto heading = labelWithText(OVLocalizedString("KYC_Upload_Image"), ui::Font::systemFont(16, ui::FontWeight::Semibold),
                               theme.titleColor_new, ui::TextAlignment::Left);
  auto weak = foundation::weakSelf(this);
  auto sample = ov_buttonInitWithTitle(OVLocalizedString("KYC_Example"),
                                       OVApplicationThemeManager::textToneOn(ui::Color::hexOr("FF902A", theme.mainColor), theme.backgroundColor),
                                       ui::Font::systemFont(13, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->p_onRealInterpreationAction();
                                       });
  sample->setAccessibilityIdentifier("sample photos");
  ov_addTrailingChevron(*sample);
  sample->sizeToFit();
  auto tip = labelWithText(OVLocalizedString("Open_Real_PngTip"), ui::Font::systemFont(12), theme.subTitleColor_new_lighter,
                           ui::TextAlignment::Left);
  tip->setNumberOfLines(0);
  std::vector<ui::ViewPtr> slots{frontSideButton(), backSideButton()};
  if (needAddress) slots.push_back(addressButton());
  if (needSelfie) slots.push_back(selfieButton());
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{heading, sample, tip}) foot->addSubview(v);
  for (const auto& slot : slots) foot->addSubview(slot);

  ui::makeConstraints(*heading, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(15);
  });
  const ui::Size sampleSize = sample->bounds().size;
  ui::makeConstraints(*sample, [&](ui::ConstraintMaker& m) {
    m.centerY().equalTo(heading);
    m.right().equalTo(-15);
    m.size().equalTo(sampleSize);
  });
  ui::makeConstraints(*tip, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(ui::anchor(heading, A::Bottom)).offset(4);
  });
  // The slots outlive the footer: each rebuild replaces their constraints to the old one.
  const auto& front = frontSideButton();
  for (size_t i = 0; i < slots.size(); ++i) {
    // The selfie sits closer to the back slot when no address slot stands between them.
    const bool selfieAfterBack = i > 0 && slots[i] == selfieButton_ && slots[i - 1] == backSideButton_;
    const bool last = i + 1 == slots.size();
    ui::remakeConstraints(*slots[i], [&](ui::ConstraintMaker& m) {
      if (i == 0) {
        m.left().equalTo(20);
        m.right().equalTo(-20);
        m.top().equalTo(ui::anchor(tip, A::Bottom)).offset(10);
        m.height().equalTo(173);
      } else {
        m.left().right().height().equalTo(front);
        m.top().equalTo(ui::anchor(slots[i - 1], A::Bottom)).offset(selfieAfterBack ? 10 : 15);
      }
      if (last) m.bottom().equalTo(-10);
    });
  }
  foot->setFrame({0, 0, width, ui::fittingHeight(*foot, width).value_or(0)});
  footView_ = foot;
  return footView_;
}

void OVTradeActiveRealNameFillViewController::handleAddressAndSelfie() {
  auto table = tableView();
  if (table) table->setTableFooterView(nullptr);
  if (footView_) {
    const auto subviews = footView_->subviews();  // a copy: removing changes the list
    for (const auto& sub : subviews) sub->removeFromSuperview();
    footView_.reset();
  }
  if (table) table->setTableFooterView(footView());
}

// Life cycle --------------------------------------------------------------------------------------

void OVTradeActiveRealNameFillViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_takeSwipe();
  setAgeLimit(18);
  p_setupViews();
  p_refreshSubmit();
  p_request();
}

void OVTradeActiveRealNameFillViewController::viewDidAppear(bool animated) {
  OVApplicationBaseTableViewController::viewDidAppear(animated);
  p_takeSwipe();
}

void OVTradeActiveRealNameFillViewController::viewWillDisappear(bool animated) {
  OVApplicationBaseTableViewController::viewWillDisappear(animated);
  p_giveUpSwipe();
}

void OVTradeActiveRealNameFillViewController::p_setupViews() {
  auto weak = foundation::weakSelf(this);
  ov_addBackLineButtonWithClosure(*this, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_showQuitAlert();
  });
  setTitle(OVLocalizedString("Me_Edit_Name_Authentication"));
  auto root = view();
  auto& submit = submitButton();
  root->addSubview(submit);
  ui::makeConstraints(*submit, [](ui::ConstraintMaker& m) {
    m.left().equalTo(10);
    m.right().equalTo(-10);
    m.height().equalTo(44);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(10));
  });
  setCorner(*submit, 4);
  auto table = tableView();
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(root);
    m.bottom().equalTo(ui::anchor(submit, A::Top));
  });
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setEstimatedRowHeight(70);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setTableHeaderView(headView());
  table->setTableFooterView(footView());
  table->reloadData();
}

// Requests -----------------------------------------------------------------------------------------

void OVTradeActiveRealNameFillViewController::p_request() {
  auto group = OVDispatchGroup::create();
  openingGroup_ = group;
  ov_showHUDLoading(view());
  p_requestRegion(group);
  p_requestDocumentTypes(group);
  auto weak = foundation::weakSelf(this);
  group->notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->openingGroup_.reset();
    ov_dismissHUDLoading(self->view());
  });
}

void OVTradeActiveRealNameFillViewController::p_requestRegion(const std::shared_ptr<OVDispatchGroup>& group) {
  if (group) group->enter();
  else ov_showHUDLoading(view());
  auto self = std::static_pointer_cast<OVTradeActiveRealNameFillViewController>(shared_from_this());
  OVCustomerNetService::getIdentityRegionListWithModelClass(
      OVModelClass::of<OVApplicationRegionModel>(), [self, group](const OVResponse& response) {
        if (response.responseCode == 200 && response.responseData.is_array())
          self->setRegions(realNameValues(response.models<OVApplicationRegionModel>()));
        if (group) group->leave();
        else ov_dismissHUDLoading(self->view());
      });
}

void OVTradeActiveRealNameFillViewController::p_requestDocumentTypes(const std::shared_ptr<OVDispatchGroup>& group,
                                                                     std::function<void()> then) {
  if (group) group->enter();
  else ov_showHUDLoading(view());
  auto self = std::static_pointer_cast<OVTradeActiveRealNameFillViewController>(shared_from_this());
  OVCustomerNetService::getDocumentTypeWithModelClass(
      OVModelClass::of<OVTradeDocumentTypeModel>(), [self, group, then](const OVResponse& response) {
        const bool stored = response.responseCode == 200 && response.responseData.is_array();
        if (stored) self->documentTypes = realNameValues(response.models<OVTradeDocumentTypeModel>());
        if (group) group->leave();
        else ov_dismissHUDLoading(self->view());
        if (stored && then) then();
      });
}

void OVTradeActiveRealNameFillViewController::setRegions(std::optional<std::vector<OVApplicationRegionModel>> list) {
  regions = std::move(list);
  if (!regions || regions->empty()) return;
  const auto user = OVCustomerManager::sharedManager().user();
  const std::string mine = user ? user->regionCode : std::string();
  const auto it = std::find_if(regions->begin(), regions->end(),
                               [&](const OVApplicationRegionModel& r) { return r.code == mine; });
  p_handleRegion(it != regions->end() ? *it : regions->front());
}

void OVTradeActiveRealNameFillViewController::p_handleRegion(const OVApplicationRegionModel& chosen) {
  region = chosen;
  countryString = chosen.desc;
  countryCode = chosen.code;
  p_applyRegionText();
  if (auto table = tableView()) table->reloadData();
  p_refreshSubmit();
  p_requestPageInfo();
}

void OVTradeActiveRealNameFillViewController::p_applyRegionText() {
  if (!countryInputView) return;
  // The row's own title already says "Region": the field holds the region's name alone.
  countryInputView->textField()->setText(countryString);
}

void OVTradeActiveRealNameFillViewController::p_requestPageInfo() {
  auto group = openingGroup_;
  if (group) group->enter();
  else ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::getPageInfoWithRegion(countryCode, [weak, group](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) {
      if (group) group->leave();
      return;
    }
    if (response.responseCode == 200 && response.responseData.is_object()) {
      const auto& data = response.responseData.get_object();
      auto integer = [&](const char* key) -> int64_t {
        const auto* v = data.if_contains(key);
        if (!v) return 0;
        if (v->is_int64()) return v->get_int64();
        if (v->is_uint64()) return static_cast<int64_t>(v->get_uint64());
        if (v->is_double()) return static_cast<int64_t>(v->get_double());
        if (v->is_string()) return std::atoll(std::string(v->get_string()).c_str());
        return 0;
      };
      auto flag = [&](const char* key) {
        const auto* v = data.if_contains(key);
        if (!v) return false;
        if (v->is_bool()) return v->get_bool();
        return integer(key) != 0;
      };
      // A missing or non-positive age keeps the limit in force.
      const int64_t age = integer("adultAge");
      if (age > 0 && age < 200) self->setAgeLimit(static_cast<int32_t>(age));
      self->needAddress = flag("provideAddrProof");
      self->needSelfie = flag("provideSelfieWithID");
      self->handleAddressAndSelfie();
      self->p_refreshSubmit();
    }
    if (group) group->leave();
    else ov_dismissHUDLoading(self->view());
  });
}

// Row actions ---------------------------------------------------------------------------------------

void OVTradeActiveRealNameFillViewController::p_showBirthdayPickerView() {
  OVDateFormatter formatter("yyyy-MM-dd");
  const foundation::Date today = foundation::Date::now();
  const foundation::Calendar gregorian(foundation::CalendarIdentifier::gregorian);
  auto weak = foundation::weakSelf(this);
  ov_showBirthdayPicker(
      *this, birthString,
      gregorian.dateByAddingUnit(foundation::CalendarUnit::year, -std::max<int32_t>(20, ageLimit_), today),
      formatter.dateFromString(latestBirthday(today, ageLimit_)), [weak](const std::string& text) {
        auto self = weak.lock();
        if (!self) return;
        self->birthString = text;
        ov_showPickInRow(self->birthInputView.get(), self->tableView().get(), text);
        self->p_refreshSubmit();
      });
}

void OVTradeActiveRealNameFillViewController::p_showDocumentTypeSheet() {
  auto weak = foundation::weakSelf(this);
  if (documentTypes.empty()) {
    // Without types check 4 could never pass: ask again and offer them when they come.
    p_requestDocumentTypes(nullptr, [weak] {
      auto self = weak.lock();
      if (self && !self->documentTypes.empty()) self->p_showDocumentTypeSheet();
    });
    return;
  }
  ov_showDocumentTypeSheet(*this, documentTypes, certType, [weak](const OVTradeDocumentTypeModel& type) {
    auto self = weak.lock();
    if (!self) return;
    self->certString = type.name;
    self->certType = type.type;
    ov_showPickInRow(self->typeInputView.get(), self->tableView().get(), type.name);
    self->p_refreshSubmit();
  });
}

void OVTradeActiveRealNameFillViewController::p_showRegionSheet() {
  if (!regions) {
    p_requestRegion(nullptr);
    return;
  }
  if (regions->empty()) return;
  auto weak = foundation::weakSelf(this);
  OVBottomSheetPopup::Items items;
  for (const auto& r : *regions)
    items.push_back(OVApplicationBottomSheetSelectModel::modelWithTitle(r.desc, r.code == countryCode, [weak, r] {
      if (auto self = weak.lock()) self->p_handleRegion(r);
    }));
  auto sheet = OVBottomSheetPopup::viewWithTitle(OVLocalizedString("Open_Real_Country"), items);
  sheet->showTextCancelButton();
  sheet->ov_showSheetPopupOn(shared_from_this());
}

void OVTradeActiveRealNameFillViewController::p_showQuitAlert() {
  OVBasePopup::create<OVApplicationKycQuitPopup>()->ov_showAlertPopupOn(shared_from_this());
}

// Photos ----------------------------------------------------------------------------------------------

void OVTradeActiveRealNameFillViewController::p_onFrontButtonAction(const std::shared_ptr<ui::Button>& sender) {
  p_pickPhoto(sender, &OVTradeActiveRealNameFillViewController::frontImageUrl);
}
void OVTradeActiveRealNameFillViewController::p_onBackButtonAction(const std::shared_ptr<ui::Button>& sender) {
  p_pickPhoto(sender, &OVTradeActiveRealNameFillViewController::backImageUrl);
}
void OVTradeActiveRealNameFillViewController::p_onAddressButtonAction(const std::shared_ptr<ui::Button>& sender) {
  p_pickPhoto(sender, &OVTradeActiveRealNameFillViewController::addressImageUrl);
}
void OVTradeActiveRealNameFillViewController::p_onSelfieButtonAction(const std::shared_ptr<ui::Button>& sender) {
  p_pickPhoto(sender, &OVTradeActiveRealNameFillViewController::selfieImageUrl);
}

void OVTradeActiveRealNameFillViewController::p_pickPhoto(const std::shared_ptr<ui::Button>& slot,
                                                          std::string OVTradeActiveRealNameFillViewController::*url) {
  auto self = std::static_pointer_cast<OVTradeActiveRealNameFillViewController>(shared_from_this());
  OVUploadImageHelper::selectAndUploadImageWithType(
      kIdentityUploadType, self,
      [slot](const ui::ImagePtr&) {
        slot->setBackgroundImage(nullptr, ui::ControlStateNormal);
        slot->setSelected(false);
      },
      [self, slot, url](const ui::ImagePtr& image, const std::optional<std::string>& stored,
                        const std::optional<std::string>& message) {
        if (stored) {
          slot->setSelected(true);
          (*self).*url = *stored;
          slot->setBackgroundImage(mx_aspectFillImage(image, slot->bounds().size), ui::ControlStateNormal);
          self->p_refreshSubmit();
          return;
        }
        (*self).*url = std::string();
        self->p_refreshSubmit();
        if (message) ov_showHUDMessage(slot, *message);
      });
}

void OVTradeActiveRealNameFillViewController::p_onRealInterpreationAction() {
  auto browser = OVBrowerController::initWithURL(
      OVH5::certificateUploadDemoUrl(region ? std::optional<std::string>(region->code) : std::nullopt), "");
  browser->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(browser, true);
}

// Submission -------------------------------------------------------------------------------------------

std::string OVTradeActiveRealNameFillViewController::photosText() const {
  std::string text = frontImageUrl + "," + backImageUrl;
  if (needAddress) text += "," + addressImageUrl;
  if (needSelfie) text += "," + selfieImageUrl;
  return text;
}

std::optional<ui::ViewPtr> OVTradeActiveRealNameFillViewController::firstMissing() {
  const std::pair<bool, ui::ViewPtr> checks[] = {
      {realNameFilled(name), nameInputView},
      {!birthString.empty(), birthInputView},
      {realNameFilled(documentId), idInputView},
      {!certType.empty(), typeInputView},
      {!countryCode.empty(), countryInputView},
      {!frontImageUrl.empty(), frontSideButton()},
      {!backImageUrl.empty(), backSideButton()},
      {!needAddress || !addressImageUrl.empty(), addressButton()},
      {!needSelfie || !selfieImageUrl.empty(), selfieButton()},
  };
  for (const auto& [passes, view] : checks)
    if (!passes) return view;
  return std::nullopt;
}

void OVTradeActiveRealNameFillViewController::p_refreshSubmit() {
  const bool complete = !firstMissing();
  submitButton()->setEnabled(complete);
  submitButton()->setAlpha(complete ? 1 : 0.5);
}

void OVTradeActiveRealNameFillViewController::p_onSubmitAction() {
  if (auto missing = firstMissing()) {
    if (*missing) realNameShake(*missing);
    return;
  }
  auto info = std::make_shared<OVTradeActiveRealNameInfoViewController>();
  info->setHidesBottomBarWhenPushed(true);
  info->name = name;
  info->cardNumber = documentId;
  auto weak = foundation::weakSelf(this);
  info->submitBlock = [weak] {
    if (auto self = weak.lock()) self->p_submitRequest();
  };
  if (auto* navigation = navigationController()) navigation->pushViewController(info, true);
}

void OVTradeActiveRealNameFillViewController::p_submitRequest() {
  auto host = OVCommon::currentViewController();
  if (!host) return;
  auto self = std::static_pointer_cast<OVTradeActiveRealNameFillViewController>(shared_from_this());
  ov_showHUDLoading(host->view());
  OVCustomerNetService::updateIdenfierAuditWithName(
      name, birthString, documentId, certType, countryCode, photosText(), std::nullopt,
      [host, self](const OVResponse& response) {
        if (response.responseCode == 200) {
          OVApplicationAnalytics::ov_logEvent("kyc");
          OVApplicationAnalytics::ov_logAppEvent("fb_mobile_achievement_unlocked", {});
          OVTradeAccountManager::shardManager().getMTOpenUserInfoOnCompletionBlock(
              [host, self](bool, const std::optional<std::string>&) {
                ov_dismissHUDLoading(host->view());
                if (auto* navigation = OVCommon::currentNavigationViewController())
                  navigation->popToRootViewController(true);
                dispatch::main().after(0.5, [] {
                  if (auto top = OVCommon::currentViewController())
                    OVBasePopup::create<OVApplicationKycSuccessPopup>()->ov_showAlertPopupOn(top);
                });
              });
          return;
        }
        if (response.responseCode == 612) {
          ov_dismissHUDLoading(host->view());
          std::weak_ptr<ui::ViewController> weakHost = host;
          auto alert = OVPopup::viewWithTitle(
              std::nullopt, OVLocalizedString("ID_Card_Bound_Tip"),
              {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [weakHost] {
                auto h = weakHost.lock();
                if (auto* navigation = h ? h->navigationController() : nullptr) navigation->popViewController(true);
              })});
          alert->ov_showAlertPopupOn(host);
          return;
        }
        ov_showHUDMessage(host->view(), response.responseMessage);
      });
}

// Table -----------------------------------------------------------------------------------------------

int64_t OVTradeActiveRealNameFillViewController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(dataSource().size());
}

int64_t OVTradeActiveRealNameFillViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const auto& source = dataSource();
  if (section < 0 || section >= static_cast<int64_t>(source.size())) return 0;
  return static_cast<int64_t>(source[section].size());
}

ui::TableViewCellPtr OVTradeActiveRealNameFillViewController::cellForRowAtIndexPath(ui::TableView&,
                                                                                   const ui::IndexPath& indexPath) {
  const auto& source = dataSource();
  const int64_t kind = source.at(indexPath.section).at(indexPath.row);
  if (auto it = cells_.find(kind); it != cells_.end()) return it->second;

  struct RowText {
    const char* title;
    const char* placeholder;
  };
  static const RowText kRows[] = {
      {"Open_Data_RealName", "Open_Real_Name_PlaceHolder"},
      {"WithDraw_Auth_Other_BirthDay", "WithDraw_Auth_Other_BirthDay"},
      {"WithDraw_Auth_Basic_IDType", "Open_Real_Certificate_PlaceHolder"},
      {"WithDraw_Auth_Basic_IDNumber", "Open_Real_DocumentId"},
      {"Open_Real_Country", "Open_Real_Country"},
  };
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto row = OVApplicationNomalInputView::create();
  row->setNameLabelAlwaysShow(true);
  row->handleNameLabelOffsetY(5, 8);
  row->nameLabel()->setFont(ui::Font::systemFont(12));
  row->nameLabel()->setTextColor(theme.titleColor_new);
  row->nameLabel()->setText(OVLocalizedString(kRows[kind].title));
  row->setTag(1000);
  auto& field = row->textField();
  field->setSecureTextEntry(false);
  field->setPlaceholder(OVLocalizedString(kRows[kind].placeholder));
  field->setPlaceholderColor(theme.subTitleColor_new_lighter);
  field->setAccessibilityLabel(kRows[kind].title);
  auto weak = foundation::weakSelf(this);
  switch (kind) {
    case 0:
      row->textLengthLimit = 80;
      field->setText(name);
      row->valueChangedBlock = [weak](const std::string& text) {
        if (auto self = weak.lock()) {
          self->name = text;
          self->p_refreshSubmit();
        }
      };
      nameInputView = row;
      break;
    case 3:
      field->setText(documentId);
      row->valueChangedBlock = [weak](const std::string& text) {
        if (auto self = weak.lock()) {
          self->documentId = text;
          self->p_refreshSubmit();
        }
      };
      idInputView = row;
      break;
    default: {
      field->setEnabled(false);
      field->setRightView(std::make_shared<ui::ImageView>(ui::Image::named("icon_realname_triangle_down")),
                          ui::TextFieldViewMode::Always);
      if (kind == 1) {
        field->setText(birthString);
        birthInputView = row;
      } else if (kind == 2) {
        field->setText(certString);
        typeInputView = row;
      } else {
        field->setText(countryString);
        countryInputView = row;
      }
      break;
    }
  }
  auto cell = ov_formInputCell(indexPath, row, 70);
  cells_[kind] = cell;
  return cell;
}

void OVTradeActiveRealNameFillViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto& source = dataSource();
  if (indexPath.section >= static_cast<int64_t>(source.size()) ||
      indexPath.row >= static_cast<int64_t>(source[indexPath.section].size()))
    return;
  switch (source[indexPath.section][indexPath.row]) {
    case 1: p_showBirthdayPickerView(); break;
    case 2: p_showDocumentTypeSheet(); break;
    case 4: p_showRegionSheet(); break;
    default: break;
  }
}

ui::ViewPtr OVTradeActiveRealNameFillViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  return std::make_shared<ui::View>();
}

std::optional<double> OVTradeActiveRealNameFillViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  const double side = realNameShortSide();
  if (section == 0)
    return boundingRectWithfont(OVLocalizedString("Open_Real_Name_Tip"), ui::Font::systemFont(12), {side - 40, 1e6}).height +
           1 + 10;
  return boundingRectWithfont(OVLocalizedString("Open_Real_Country_Tip"), ui::Font::systemFont(12, ui::FontWeight::Medium),
                              {side - 80, 1e6})
             .height +
         1 + 40;
}

ui::ViewPtr OVTradeActiveRealNameFillViewController::viewForFooterInSection(ui::TableView&, int64_t section) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double side = realNameShortSide();
  auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, side, 0});
  if (section == 0) {
    auto tip = labelWithText(OVLocalizedString("Open_Real_Name_Tip"), ui::Font::systemFont(12), theme.subTitleColor_new_lighter,
                             ui::TextAlignment::Left);
    tip->setNumberOfLines(0);
    footer->addSubview(tip);
    ui::makeConstraints(*tip, [](ui::ConstraintMaker& m) {
      m.top().equalTo(10);
      m.left().equalTo(20);
      m.right().equalTo(-20);
    });
    return footer;
  }
  const ui::Color ground = ui::Color::hexOr("E1F0FF", theme.backgroundColor);
  auto box = OVEdgeLabel::ov_createEdgeLabelWith({10, 35, 12, 15}, OVLocalizedString("Open_Real_Country_Tip"),
                                                 OVApplicationThemeManager::textToneOn(ui::Color::hexOr("507DAE", theme.titleColor), ground),
                                                 ui::Font::systemFont(12, ui::FontWeight::Medium), ui::TextAlignment::Left);
  box->setBackgroundColor(ground);
  box->setNumberOfLines(0);
  setCorner(*box, 8);
  auto notice = std::make_shared<ui::ImageView>(ui::Image::named("icon_realname_notice"));
  notice->setFrame({10, 13, 15, 12});
  box->addSubview(notice);
  footer->addSubview(box);
  ui::makeConstraints(*box, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.top().equalTo(12);
    m.bottom().equalTo(-4);
  });
  return footer;
}
