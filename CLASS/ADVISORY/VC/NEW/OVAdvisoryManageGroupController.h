#pragma once
// The folder manager: the all-chats folder on top, the user's folders below in their stored
// order, and a new-folder button. A row opens a menu (edit, delete); a long press drags a folder
// to a new place, and the order is stored after every drag. A refused order puts the folders back
// as they were before the drag. The navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Views/ImageView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct OVIMCategoryInfoModel;
class OVApplicationOptionsView;
namespace ui {
class GestureRecognizer;
}

class OVAdvisoryManageGroupController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  // Given by the opener: the all-chats folder and the user's folders (in dataSourceArray).
  std::shared_ptr<OVIMCategoryInfoModel> allModel;
  std::shared_ptr<OVApplicationOptionsView> menuView;
  int64_t selectIndex = 0;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;

  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> folders() const;
  void p_request();
  void p_updateSort();
  void p_deleteCategory();
  void p_edit(const std::shared_ptr<OVIMCategoryInfoModel>& folder);
  void handlelongGesture(ui::GestureRecognizer& gesture);

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

  // The floating copy of the row being dragged; none between drags.
  std::shared_ptr<ui::ImageView> dragSnapshot() const { return snapshot_; }

 private:
  void p_setupViews();
  ui::ViewPtr p_header(double width);
  ui::ViewPtr p_footer(double width);
  void p_showMenu(int64_t index);
  void p_dragBegan(int64_t index, double y);
  void p_dragMoved(double y);
  void p_dragEnded();
  foundation::NotificationCenter::Token infoObserver_;
  std::shared_ptr<ui::ImageView> snapshot_;
  int64_t dragIndex_ = -1;
  // The order before the drag, put back when the server refuses the new one.
  std::vector<OVModelClass::Model> orderBeforeDrag_;
};
