#include "CHAT/VC/SEARCH/OVIMSearchViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMSearchHistory.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "CHAT/VC/SEARCH/OVIMSearchChatOpener.h"
#include "CHAT/VC/SEARCH/OVIMSearchResultViewController.h"
#include "CHAT/VW/SEARCH/OVIMSearchField.h"
#include "CHAT/VW/SEARCH/OVIMSearchHistoryHeader.h"
#include "CHAT/VW/SEARCH/OVIMSearchResultCell.h"
#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "COMPONENT/SMALLVIEW/OVApplicationLeftAlignFlowLayout.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {

constexpr std::int64_t kSearchPageSize = 20;
constexpr std::int64_t kShownRows = 2;

struct SearchSection {
  const char* title;
  const char* more;
};
constexpr SearchSection kSearchSections[] = {{"Message_Contacts", "Message_More_Contacts"},
                                             {"Message_Group", "Message_More_Group"},
                                             {"Message_History", "Message_More_History"}};

std::string signedInUserId() {
  const auto user = OVCustomerManager::sharedManager().user();
  return user ? user->userId : "";
}

// Replaces `list` with the answer's rows when it answered a list.
template <class T>
void takeRows(std::vector<std::shared_ptr<T>>& list, const OVResponse& r) {
  if (r.responseCode != 200 || !r.responseData.is_array()) return;
  list = r.models<T>();
}

}  // namespace

ui::Color OVIMSearchViewController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("EFEFEF");
}

void OVIMSearchViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  userId_ = signedInUserId();
  history = OVIMSearchHistory::load(userId_);
  p_setupNavigationViews();
  p_setupViews();
}

void OVIMSearchViewController::p_setupNavigationViews() {
  auto weak = foundation::weakSelf(this);
  navigationItem()->setRightBarButtonItem(
      std::make_shared<ui::BarButtonItem>(OVLocalizedString("Btn_Cancel"), [weak](ui::BarButtonItem&) {
        auto me = weak.lock();
        if (!me) return;
        me->view()->endEditing(true);
        if (auto* navigation = me->navigationController()) navigation->popViewController(true);
      }));
  field = ov_searchTitleField();
  ov_searchAddClearButton(field);
  field->setDelegate(std::shared_ptr<ui::TextFieldDelegate>(shared_from_this(), this));
  field->addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (auto me = weak.lock()) me->p_onTextFieldEditingChanged(static_cast<ui::TextField&>(control));
      },
      ui::ControlEventEditingChanged);
  navigationItem()->setTitleView(field);
}

void OVIMSearchViewController::p_setupViews() {
  const ui::Color background = colorWithHexStringOrClear("EFEFEF");
  view()->setBackgroundColor(background);
  auto table = tableView();
  table->setBackgroundColor(background);
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  table->setSeparatorInset({0, 72, 0, 12});
  table->setRowHeight(OVIMSearchResultCell::rowHeight());
  ov_registeAllWith(*table, {OVIMSearchResultCell::cellID()});

  auto layout = std::make_shared<OVApplicationLeftAlignFlowLayout>();
  layout->setMinimumLineSpacing(15);
  layout->setMinimumInteritemSpacing(15);
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Vertical);
  layout->setHeaderReferenceSize({OVScreenShortSide(), OVIMSearchHistoryHeader::viewHeight()});
  // The chips keep 15 points from both sides; the header keeps the same margins itself.
  layout->setSectionInset({0, 15, 0, 15});
  collection = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
  collection->setBackgroundColor(background);
  auto self = std::static_pointer_cast<OVIMSearchViewController>(shared_from_this());
  collection->setDataSource(std::static_pointer_cast<ui::CollectionViewDataSource>(self));
  collection->setDelegate(std::static_pointer_cast<ui::CollectionViewDelegate>(self));
  collection->registerClass<OVApplicationBaseCollectionTextCell>(OVApplicationBaseCollectionTextCell::cellID());
  collection->registerSupplementaryClass<OVIMSearchHistoryHeader>(ui::kCollectionElementKindSectionHeader,
                                                                   OVIMSearchHistoryHeader::viewID());
  view()->addSubview(collection);
  auto root = view();
  // Over the whole screen, so that no result shows through beside the chips.
  ui::makeConstraints(*collection, [&root](ui::ConstraintMaker& m) { m.edges().equalTo(root); });
}

// Queries ---

bool OVIMSearchViewController::textFieldShouldReturn(ui::TextField& textField) {
  p_searchRequest(textField.text());
  return true;
}

void OVIMSearchViewController::p_onTextFieldEditingChanged(ui::TextField& textField) {
  // The results stay beneath the chips.
  if (textField.text().empty()) collection->setHidden(false);
}

void OVIMSearchViewController::p_handleHistory(const std::string& q) {
  OVIMSearchHistory::add(history, q, userId_);
  collection->reloadData();
}

void OVIMSearchViewController::p_searchRequest(const std::string& q) {
  if (q.empty()) return;
  p_handleHistory(q);
  field->setText(q);
  keywords = q;
  ov_showHUDLoading(view());
  const std::uint64_t number = ++query_;
  auto weak = foundation::weakSelf(this);
  auto group = OVDispatchGroup::create();
  // Answers of an older query leave the sections alone.
  auto answer = [weak, group, number](auto take) {
    return [weak, group, number, take](const OVResponse& r) {
      auto me = weak.lock();
      if (me && me->query_ == number) take(*me, r);
      group->leave();
    };
  };
  const std::string imUserId = OVCustomerManager::sharedManager().imUserId();
  group->enter();
  OVIMNetService::searchUserWithModelClass(OVModelClass::of<OVIMSearchListModel>(), q, 1, kSearchPageSize,
                                           answer([](OVIMSearchViewController& me, const OVResponse& r) {
                                             takeRows(me.users, r);
                                           }));
  group->enter();
  OVIMNetService::searchGroupsWithKeywords(q, imUserId, 1, kSearchPageSize, OVModelClass::of<OVIMSearchGroupListModel>(),
                                           answer([](OVIMSearchViewController& me, const OVResponse& r) {
                                             takeRows(me.groups, r);
                                           }));
  group->enter();
  OVIMNetService::searchHistoryWithKeywords(q, imUserId, OVModelClass::of<OVIMSearchHistoryListModel>(),
                                            answer([](OVIMSearchViewController& me, const OVResponse& r) {
                                              takeRows(me.histories, r);
                                            }));
  group->notify([weak, number] {
    auto me = weak.lock();
    if (!me || me->query_ != number) return;
    ov_dismissHUDLoading(me->view());
    me->collection->setHidden(true);
    me->tableView()->reloadData();
  });
}

// Result table ---

int64_t OVIMSearchViewController::countOfSection(int64_t section) const {
  switch (section) {
    case 0: return int64_t(users.size());
    case 1: return int64_t(groups.size());
    case 2: return int64_t(histories.size());
    default: return 0;
  }
}

int64_t OVIMSearchViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return std::min(countOfSection(section), kShownRows);
}

ui::TableViewCellPtr OVIMSearchViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVIMSearchResultCell>(
      table.dequeueReusableCellWithIdentifier(OVIMSearchResultCell::cellID(), indexPath));
  cell->setRectCorner(indexPath.row == 0 ? (ui::CornerTopLeft | ui::CornerTopRight) : 0);
  cell->keywords = keywords;
  const auto row = std::size_t(indexPath.row);
  switch (indexPath.section) {
    case 0: cell->setModel(users[row]); break;
    case 1: cell->setGroupModel(groups[row]); break;
    default: cell->setHistoryModel(histories[row]); break;
  }
  return cell;
}

std::optional<double> OVIMSearchViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVIMSearchResultCell::rowHeight();
}

std::optional<double> OVIMSearchViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return countOfSection(section) > 0 ? 43 : 0;
}

std::optional<double> OVIMSearchViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  return countOfSection(section) > kShownRows ? 40 : 0;
}

ui::ViewPtr OVIMSearchViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  if (countOfSection(section) == 0 || section < 0 || section > 2) return std::make_shared<ui::View>();
  auto header = std::make_shared<ui::View>(ui::Rect{{0, 0}, {OVScreenShortSide(), 43}});
  header->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  auto title = std::make_shared<ui::Label>();
  title->setFont(ui::Font::systemFont(14));
  title->setTextColor(colorWithHexStringOrClear("63686F"));
  title->setText(OVLocalizedString(kSearchSections[section].title));
  header->addSubview(title);
  ui::makeConstraints(*title, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(15);
    m.height().equalTo(20);
  });
  return header;
}

ui::ViewPtr OVIMSearchViewController::viewForFooterInSection(ui::TableView&, int64_t section) {
  if (countOfSection(section) <= kShownRows || section < 0 || section > 2) return std::make_shared<ui::View>();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = OVScreenShortSide();
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, 40}});
  footer->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  auto panel = std::make_shared<ui::View>(ui::Rect{{12, 0}, {width - 24, 40}});
  panel->setBackgroundColor(theme.backgroundColor);
  panel->setCornerRadius(8);
  panel->setMaskedCorners(ui::CornerBottomLeft | ui::CornerBottomRight);
  auto line = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width - 24, theme.separatorHeight}});
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  auto weak = foundation::weakSelf(this);
  auto more = ov_buttonInitWithTitle(OVLocalizedString(kSearchSections[section].more), theme.titleColor_new,
                                     ui::Font::systemFont(14), [weak, section](ui::Button&) {
                                       if (auto me = weak.lock()) me->p_openMore(section);
                                     });
  more->setFrame({{0, 0}, {width - 24, 40}});
  panel->addSubview(line);
  panel->addSubview(more);
  footer->addSubview(panel);
  return footer;
}

void OVIMSearchViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row >= numberOfRowsInSection(*tableView(), indexPath.section)) return;
  const auto row = std::size_t(indexPath.row);
  switch (indexPath.section) {
    case 0: p_startSession(users[row]); break;
    case 1: p_startGroupSession(groups[row]); break;
    case 2: p_historyList(histories[row]); break;
    default: break;
  }
}

// Taps ---

void OVIMSearchViewController::p_openMore(int64_t section) {
  auto* navigation = navigationController();
  if (!navigation) return;
  auto screen = std::make_shared<OVIMSearchResultViewController>();
  screen->keywords = keywords;
  screen->type = std::uint64_t(section);
  navigation->pushViewController(screen, true);
}

void OVIMSearchViewController::p_startSession(const std::shared_ptr<OVIMSearchListModel>& user) {
  if (user) OVIMSearchChatOpener::p_startSession(shared_from_this(), *user);
}

// A group result carries no conversation id, so there is nothing to open.
void OVIMSearchViewController::p_startGroupSession(const std::shared_ptr<OVIMSearchGroupListModel>&) {}

void OVIMSearchViewController::p_historyList(const std::shared_ptr<OVIMSearchHistoryListModel>& conversation) {
  if (conversation) OVIMSearchChatOpener::p_historyList(shared_from_this(), keywords, *conversation, 2);
}

// History chips ---

ui::CollectionViewCellPtr OVIMSearchViewController::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                         const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVApplicationBaseCollectionTextCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVApplicationBaseCollectionTextCell::cellID(), indexPath));
  cell->label->setText(history[std::size_t(indexPath.item())]);
  return cell;
}

std::shared_ptr<ui::CollectionReusableView> OVIMSearchViewController::viewForSupplementaryElementOfKind(
    ui::CollectionView& view, const std::string& kind, const ui::IndexPath& indexPath) {
  auto header = std::static_pointer_cast<OVIMSearchHistoryHeader>(
      view.dequeueReusableSupplementaryViewOfKind(kind, OVIMSearchHistoryHeader::viewID(), indexPath));
  auto weak = foundation::weakSelf(this);
  header->setHistoryEmpty(history.empty());
  // The delete button forgets the stored history.
  header->deleteBlock = [weak] {
    auto me = weak.lock();
    if (!me) return;
    me->history.clear();
    OVIMSearchHistory::clear(me->userId_);
    me->collection->reloadData();
  };
  return header;
}

std::optional<ui::Size> OVIMSearchViewController::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                        const ui::IndexPath& indexPath) {
  const ui::Size text = boundingRectWithfont(history[std::size_t(indexPath.item())], ui::Font::systemFont(14),
                                             {OVScreenShortSide() - 50, 24});
  return ui::Size{text.width + 20, 24};
}

void OVIMSearchViewController::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) {
  if (indexPath.item() >= int64_t(history.size())) return;
  // A copy: the search reorders the history.
  const std::string q = history[std::size_t(indexPath.item())];
  p_searchRequest(q);
}
