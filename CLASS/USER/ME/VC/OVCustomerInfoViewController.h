#pragma once
// The signed-in user's profile: avatar, nickname, the name of the live-account opening (once
// known), phone, e-mail, region and user id in one list. The avatar, nickname, e-mail and region
// rows open their editors; a new avatar is uploaded and stored on the user record. Values are
// read from the session's user record whenever a row shows. The screen of "/userinfo/home";
// main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVTitleValueRowItem;
namespace ui {
class Image;
}

class OVCustomerInfoViewController : public OVApplicationBaseTableViewController {
 public:
  enum RowType : int64_t { kAvatarRow = 0, kNicknameRow, kPhoneRow, kEmailRow, kRegionRow, kUserIdRow, kRealNameRow };

  OVCustomerInfoViewController() = default;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void onInitDataSource();
  void updateUserInfoWithProfilePhoto(const std::string& url);

  std::vector<std::shared_ptr<OVTitleValueRowItem>> rows;
  std::shared_ptr<const ui::Image> avatarPlaceHolderImage;
  // The row of a type; none when the list has no such row.
  std::optional<int64_t> rowIndexOfType(int64_t type) const;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(rows.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_changeAvatar();
  void p_push(const ui::ViewControllerPtr& screen);
};
