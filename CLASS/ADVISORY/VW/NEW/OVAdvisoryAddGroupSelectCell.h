#pragma once
// A picker row: tick mark, round photo and name, for a conversation, a group candidate, a found
// user or a group member. A row configured as chosen flashes once ("FAFAFA" fading to the theme
// background over 1.5 s); a flash still running is not started again, across reuse too. The
// table owns it; main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>

struct OVIMListModel;
struct OVIMTeamMemberInfoModel;
struct OVIMSearchListModel;
struct OVApplicationCreateGroupOrAddMemberModel;

class OVAdvisoryAddGroupSelectCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryAddGroupSelectCell)
  static double rowHeight() { return 70; }
  double classRowHeight() const override { return rowHeight(); }

  std::shared_ptr<ui::ImageView> selectImageView;
  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::Label> nameLabel;
  bool isAnimating = false;
  bool selectFlag = false;
  int64_t type = 0;  // 0 not chosen, 1 chosen, 2 fixed
  std::shared_ptr<OVIMListModel> model;
  std::shared_ptr<OVApplicationCreateGroupOrAddMemberModel> createGroupOrAddMemberModel;
  std::shared_ptr<OVIMSearchListModel> searchModel;
  std::shared_ptr<OVIMTeamMemberInfoModel> infoModel;

  // Each stores the model first and does nothing more for none.
  void setModel(std::shared_ptr<OVIMListModel> m);
  void setCreateGroupOrAddMemberModel(std::shared_ptr<OVApplicationCreateGroupOrAddMemberModel> m);
  void setSearchModel(std::shared_ptr<OVIMSearchListModel> m);
  void setInfoModel(std::shared_ptr<OVIMTeamMemberInfoModel> m);

  void setSelectFlag(bool flag);
  void setType(int64_t kind);

  void qrn_onInitViews() override;

 private:
  void p_show(const std::string& name, const std::string& photo);
  void p_flash();
};
