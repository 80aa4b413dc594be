#pragma once
// Person cards of the settings-style chat screens: photo and name (with the viewer's remark over
// the nickname), and the taller card that adds the legal name, phone and user id of a group
// member or of a private chat's partner. They show exactly what the server sent. Main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

struct OVIMTeamMemberInfoModel;
struct OVIMPrivateSetInfoModel;

class OVIMTeamMemberInfoNormalCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMTeamMemberInfoNormalCell)
  static double rowHeight() { return 94; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  // None: stored, and the views keep what they show.
  virtual void setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m);

  std::shared_ptr<ui::ImageView> avatarImageView;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<OVIMTeamMemberInfoModel> model;

 protected:
  // Photo and name line from the fields every person record has.
  void p_showPerson(const std::string& profilePhoto, const std::string& remark, const std::string& nickname);
};

class OVIMTeamMemberInfoCell : public OVIMTeamMemberInfoNormalCell {
 public:
  using OVIMTeamMemberInfoNormalCell::OVIMTeamMemberInfoNormalCell;
  OV_CELL_CLASS(OVIMTeamMemberInfoCell)
  static double rowHeight() { return 160; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVIMTeamMemberInfoModel> m) override;
  void setPrivateModel(std::shared_ptr<OVIMPrivateSetInfoModel> m);

  ui::ViewPtr seperator;
  std::shared_ptr<ui::Label> realNameLabel;
  std::shared_ptr<ui::Label> phoneLabel;
  std::shared_ptr<ui::Label> userIdLabel;
  std::shared_ptr<OVIMPrivateSetInfoModel> privateModel;

 private:
  void p_showDetails(const std::string& name, const std::string& mobile, std::int64_t userId);
};
