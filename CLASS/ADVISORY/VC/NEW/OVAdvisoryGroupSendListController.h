#pragma once
// The group-send history of one folder: its records twenty to a page, each row showing who
// received what, with delete and send-again; a floating button starts a new group send. It
// keeps which record's voice plays, so rows never show another record's playback. The
// navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"
#include "UIKit/Views/Button.h"

#include <cstdint>
#include <memory>

struct OVIMMulitiSendModel;
class OVAdvisoryGroupSendPlayback;

class OVAdvisoryGroupSendListController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  static constexpr int64_t kPageSize = 20;
  int64_t chatCategoryId = 0;  // 0: the all-chats folder
  std::shared_ptr<ui::Button> createButton;
  std::shared_ptr<OVAdvisoryGroupSendPlayback> playback;

  void viewDidLoad() override;
  bool zud_navigationShadowImageHidden() const override { return false; }
  void viewDidLayoutSubviews() override;

  void p_request();
  void p_delete(const std::shared_ptr<OVIMMulitiSendModel>& record);
  void p_sendAnother(const std::shared_ptr<OVIMMulitiSendModel>& record);
  std::shared_ptr<OVIMMulitiSendModel> recordAt(int64_t row) const;

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();
  void p_toggle(const std::shared_ptr<OVIMMulitiSendModel>& record);
  std::optional<size_t> p_indexOf(const std::shared_ptr<OVIMMulitiSendModel>& record) const;
};
