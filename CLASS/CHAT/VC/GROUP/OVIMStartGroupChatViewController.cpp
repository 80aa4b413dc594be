#include "CHAT/VC/GROUP/OVIMStartGroupChatViewController.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupSelectCell.h"
#include "ADVISORY/VW/OVAdvisorySearchView.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVApplicationCreateGroupOrAddMemberModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/TOOL/OVIMTools.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

using A = ui::LayoutAttribute;
using Candidate = OVIMStartGroupChatViewController::Candidate;
using CandidatePtr = OVIMStartGroupChatViewController::CandidatePtr;

constexpr std::uint64_t kGroupPhotoUploadType = 7;  // "IM_PROFILE_PHOTO"
constexpr std::int64_t kSearchPageSize = 20;

template <class List>
bool holds(const List& list, std::int64_t imUserId) {
  return std::any_of(list.begin(), list.end(), [&](const auto& m) { return m && m->imUserId == imUserId; });
}

std::vector<OVIMGroupUser> groupUserList(const std::vector<CandidatePtr>& chosen) {
  std::vector<OVIMGroupUser> list;
  for (const auto& c : chosen) list.push_back({c->imUserId, c->userId});
  return list;
}

}  // namespace

std::vector<CandidatePtr> OVIMStartGroupChatViewController::rows() const {
  std::vector<CandidatePtr> out;
  for (const auto& m : dataSourceArray)
    if (auto c = std::dynamic_pointer_cast<Candidate>(m)) out.push_back(std::move(c));
  return out;
}

void OVIMStartGroupChatViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  pageNo = 1;
  setTitle(OVLocalizedString(isAddToGroup ? "Chat_Group_Member_Invite" : "Message_Start_Group"));
  view()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  p_setupViews();
  p_request();
}

void OVIMStartGroupChatViewController::viewDidLayoutSubviews() {
  OVApplicationBaseTableViewController::viewDidLayoutSubviews();
  const double width = tableView()->ui::View::frame().size.width;
  if (searchView && width > 0 && searchView->frame().size.width != width)
    searchView->setFrame({{0, 0}, {width, OVAdvisorySearchView::kHeight}});
  const double top = safeAreaInsets().top;
  if (!topView || top == topInset_) return;
  topInset_ = top;
  auto root = view();
  ui::updateConstraints(*topView, [&](ui::ConstraintMaker& make) { make.top().equalTo(root).offset(top + 12); });
  root->setNeedsLayout();
}

void OVIMStartGroupChatViewController::p_setupViews() {
  auto root = view();
  auto table = tableView();
  table->setCornerRadius(16);
  table->setClipsToBounds(true);
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  table->setShowsVerticalScrollIndicator(false);
  table->setContentInset({0, 0, QDLDeviceInfo::safeAreaBottomAdapter(8), 0});
  ov_registeAllWith(*table, {OVAdvisoryAddGroupSelectCell::cellID()});

  auto weak = foundation::weakSelf(this);
  searchView = OVAdvisorySearchView::init();
  searchView->field->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  searchView->field->setReturnKeyType(ui::ReturnKeyType::Search);
  searchView->setReturnBlock([weak] {
    if (auto self = weak.lock()) {
      self->pageNo = 1;
      self->p_request();
    }
  });
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) {
      self->pageNo = 1;
      self->p_request();
    }
  });
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) {
      self->pageNo += 1;
      self->p_request();
    }
  });

  bottomView = OVAdvisoryAddGroupBottomSelectView::init();
  bottomView->setConfirmBlock([weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->isAddToGroup)
      self->p_addToGroup();
    else
      self->p_createGroupRequest();
  });
  bottomView->pinToBottomOf(*root);

  if (isAddToGroup) {
    ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
      make.left().right().top().equalTo(0);
      make.bottom().equalTo(ui::anchor(bottomView, A::Top));
    });
    return;
  }
  p_setupTopView();
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(12);
    make.right().equalTo(-12);
    make.top().equalTo(ui::anchor(topView, A::Bottom)).offset(12);
    make.bottom().equalTo(ui::anchor(bottomView, A::Top));
  });
}

void OVIMStartGroupChatViewController::p_setupTopView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  topView = std::make_shared<ui::View>();
  topView->setBackgroundColor(theme.backgroundColor);
  topView->setCornerRadius(8);
  view()->addSubview(topView);
  auto root = view();
  ui::makeConstraints(*topView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(12);
    make.top().equalTo(root).offset(12);
    make.right().equalTo(-12);
    make.height().equalTo(74);
  });

  auto weak = foundation::weakSelf(this);
  imageButton = std::make_shared<ui::Button>();
  imageButton->setBackgroundColor(colorWithHexStringOrClear("3F57B6"));
  imageButton->setImage(ui::Image::named("icon_chat_camera_white"));
  imageButton->setAccessibilityLabel(OVLocalizedString("Group_Photo_Choose"));
  imageButton->setCornerRadius(24);
  imageButton->setClipsToBounds(true);
  ov_addEvent(*imageButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onImageButton();
  });
  topView->addSubview(imageButton);
  ui::makeConstraints(*imageButton, [](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{48, 48});
    make.left().equalTo(15);
    make.centerY().equalTo(0);
  });

  field = std::make_shared<ui::TextField>();
  field->setTextColor(theme.titleColor_new);
  field->setFont(ui::Font::systemFont(16));
  field->setPlaceholder(OVLocalizedString("Chat_Input_Group_Name"));
  field->setPlaceholderColor(colorWithHexStringOrClear("63686F"));
  topView->addSubview(field);
  ui::makeConstraints(*field, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(imageButton, A::Right)).offset(12);
    make.right().equalTo(-12);
    make.height().equalTo(ui::anchor(imageButton, A::Height));
    make.centerY().equalTo(ui::anchor(imageButton, A::CenterY));
  });
}

// Loading ---

void OVIMStartGroupChatViewController::p_request() {
  const std::string text = searchView ? searchView->field->text() : "";
  if (!text.empty())
    p_requestWithKeywords(text);
  else
    p_requestAllChats();
}

std::vector<CandidatePtr> OVIMStartGroupChatViewController::p_candidates(const OVResponse& response) const {
  const std::string own = OVCustomerManager::sharedManager().imUserId();
  std::vector<CandidatePtr> items;
  for (auto& c : response.models<Candidate>())
    if (!c->u_isGroup() && std::to_string(c->imUserId) != own) items.push_back(std::move(c));
  return items;
}

void OVIMStartGroupChatViewController::p_requestAllChats() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getChatListWithModelClass(
      OVModelClass::of<Candidate>(), "", OVCustomerManager::sharedManager().imUserId(), [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        ov_stopRefreshAndInfinite(*self->tableView());
        if (r.responseCode != 200) return;
        auto items = self->p_candidates(r);
        self->originMembers = items;
        // People chosen from search results stay in sight when the list returns to the chats.
        std::vector<CandidatePtr> shown;
        for (const auto& chosen : self->selectedMembers)
          if (!holds(items, chosen->imUserId)) shown.push_back(chosen);
        shown.insert(shown.end(), items.begin(), items.end());
        self->p_mark(shown);
        self->p_setRows(shown);
        ov_enableInfinite(*self->tableView(), false);
        self->tableView()->reloadData();
      });
}

void OVIMStartGroupChatViewController::p_requestWithKeywords(const std::string& keywords) {
  auto weak = foundation::weakSelf(this);
  const auto page = int64_t(pageNo);
  OVIMNetService::searchUserWithModelClass(
      OVModelClass::of<Candidate>(), keywords, page, kSearchPageSize, [weak, page](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        ov_stopRefreshAndInfinite(*self->tableView());
        if (r.responseCode != 200) return;
        // The page's own size decides: a full page may have more behind it.
        const auto listed = r.models<Candidate>();
        ov_enableInfinite(*self->tableView(), int64_t(listed.size()) >= kSearchPageSize);
        auto items = self->p_candidates(r);
        self->p_mark(items);
        if (page <= 1) {
          self->p_setRows(items);
        } else {
          auto all = self->rows();
          all.insert(all.end(), items.begin(), items.end());
          self->p_setRows(all);
        }
        self->tableView()->reloadData();
      });
}

bool OVIMStartGroupChatViewController::p_isMember(const Candidate& c) const { return holds(members, c.imUserId); }
bool OVIMStartGroupChatViewController::p_isChosen(const Candidate& c) const {
  return holds(selectedMembers, c.imUserId);
}

void OVIMStartGroupChatViewController::p_mark(const std::vector<CandidatePtr>& items) const {
  for (const auto& c : items) c->u_type = p_isChosen(*c) ? 1 : p_isMember(*c) ? 2 : 0;
}

void OVIMStartGroupChatViewController::p_setRows(const std::vector<CandidatePtr>& items) {
  dataSourceArray.assign(items.begin(), items.end());
}

// Table ---

ui::TableViewCellPtr OVIMStartGroupChatViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                            const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryAddGroupSelectCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryAddGroupSelectCell::cellID(), indexPath));
  const auto listed = rows();
  if (size_t(indexPath.row) < listed.size()) cell->setCreateGroupOrAddMemberModel(listed[size_t(indexPath.row)]);
  return cell;
}

std::optional<double> OVIMStartGroupChatViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVAdvisoryAddGroupSelectCell::rowHeight();
}

ui::ViewPtr OVIMStartGroupChatViewController::viewForHeaderInSection(ui::TableView&, int64_t) { return searchView; }

std::optional<double> OVIMStartGroupChatViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return searchView ? searchView->frame().size.height : 0;
}

void OVIMStartGroupChatViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto listed = rows();
  if (size_t(indexPath.row) >= listed.size()) return;
  const auto row = listed[size_t(indexPath.row)];
  if (row->u_type == 2) return;
  if (row->u_type == 1) {
    row->u_type = 0;
    const auto before = selectedMembers.size();
    std::erase_if(selectedMembers, [&](const CandidatePtr& c) { return c->imUserId == row->imUserId; });
    // Someone shown only because they were chosen goes with the choice.
    if (selectedMembers.size() < before && !holds(originMembers, row->imUserId))
      std::erase(dataSourceArray, OVModelClass::Model(row));
  } else {
    row->u_type = 1;
    selectedMembers.push_back(row);
  }
  bottomView->setCreateGroupOrAddMemberList(selectedMembers);
  tableView()->reloadData();
}

// Photo ---

void OVIMStartGroupChatViewController::p_onImageButton() {
  auto self = std::static_pointer_cast<OVIMStartGroupChatViewController>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::selectAndUploadImageWithType(
      kGroupPhotoUploadType, self,
      [weak](const ui::ImagePtr& image) {
        auto s = weak.lock();
        if (!s || !image) return;
        s->imageButton->setImage(nullptr);
        s->imageButton->setBackgroundImage(image);
      },
      [weak](const ui::ImagePtr&, const std::optional<std::string>& url, const std::optional<std::string>&) {
        auto s = weak.lock();
        if (!s) return;
        // A failed upload leaves no photo: the creation then composes one.
        s->imageUrl = url.value_or("");
        s->autoGroupProfilePhoto_ = false;
      });
}

// Creating and inviting ---

void OVIMStartGroupChatViewController::p_createGroupRequest() {
  const std::string name = field ? field->text() : "";
  if (name.empty()) {
    ov_showHUDMessage(view(), OVLocalizedString("Chat_Input_Group_Name"));
    return;
  }
  if (imageUrl.empty()) {
    p_composePhotoThenCreate();
    return;
  }
  p_sendCreate(name);
}

void OVIMStartGroupChatViewController::p_composePhotoThenCreate() {
  const auto user = OVCustomerManager::sharedManager().user();
  const std::string own = user && user->imUserInfo ? user->imUserInfo->profilePhoto : "";
  std::string other;
  for (const auto& c : selectedMembers)
    if (!c->profilePhoto.empty()) {
      other = c->profilePhoto;
      break;
    }
  ov_showHUDLoading(view());
  // The composition holds the screen until its upload is on its way; the upload's answer does not.
  auto self = std::static_pointer_cast<OVIMStartGroupChatViewController>(shared_from_this());
  OVIMTools::createDefaultGroupImageWithImageUrl1(own, other, [self](ui::ImagePtr image) {
    auto weak = std::weak_ptr<OVIMStartGroupChatViewController>(self);
    OVUploadImageHelper::doUploadImage(
        image, kGroupPhotoUploadType, self->view(),
        [weak](const ui::ImagePtr& uploaded, const std::optional<std::string>& url, const std::optional<std::string>&) {
          auto s = weak.lock();
          // A failure has shown its message in the view's HUD, which took the spinner's place.
          if (!s || !url) return;
          s->imageButton->setImage(nullptr);
          s->imageButton->setBackgroundImage(uploaded);
          s->imageUrl = *url;
          s->autoGroupProfilePhoto_ = true;
          ov_dismissHUDLoading(s->view());
          s->p_createGroupRequest();
        });
  });
}

void OVIMStartGroupChatViewController::p_sendCreate(const std::string& name) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::createGroupWithName(
      name, imageUrl, autoGroupProfilePhoto_, groupUserList(selectedMembers), [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self || !self->p_finishWrite(r, "Chat_Group_Created_Toast")) return;
        foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
        auto later = std::weak_ptr<OVIMStartGroupChatViewController>(self);
        dispatch::main().after(0.5, [later] {
          auto s = later.lock();
          if (auto* navigation = s ? s->navigationController() : nullptr) navigation->popViewController(true);
        });
      });
}

bool OVIMStartGroupChatViewController::p_finishWrite(const OVResponse& r, const char* doneKey) {
  ov_dismissHUDLoading(view());
  const bool done = r.responseCode == 200;
  ov_showHUDMessage(view(), done ? OVLocalizedString(doneKey) : r.responseMessage);
  return done;
}

void OVIMStartGroupChatViewController::p_addToGroup() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::addMemberWithGroupId(
      std::to_string(groupId), groupUserList(selectedMembers), [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self || !self->p_finishWrite(r, "Chat_Members_Added_Toast")) return;
        foundation::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification);
        // The invited are members now: nothing is left chosen to be sent twice.
        self->selectedMembers.clear();
        self->bottomView->setCreateGroupOrAddMemberList({});
        self->p_mark(self->rows());
        self->tableView()->reloadData();
      });
}
