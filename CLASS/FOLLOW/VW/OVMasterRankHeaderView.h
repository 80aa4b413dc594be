#pragma once
// The podium of a master ranking: the period line over a three-step stage with the three best
// masters, the first on the raised centre step, the second left, the third right. A tap on a
// place opens that master's profile with the podium's period. The geometry comes from four
// virtual sizes that the Community header overrides. Built by create(); main thread only.

#include "FOLLOW/ML/OVMasterRankModel.h"
#include "LEADERBOARD/VW/OVMasterRankHeaderAvatarView.h"
#include "LEADERBOARD/VW/OVMasterRankHeaderInfoView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>

class OVMasterRankHeaderView : public ui::View {
 public:
  static std::shared_ptr<OVMasterRankHeaderView> create();

  // Geometry ---
  virtual double viewHeight() const { return 224; }
  virtual double topContainerHeight() const { return 38; }
  virtual double containerHeight() const { return 186; }
  virtual double whiteViewY() const { return 70; }
  // The shorter side of the screen.
  static double screenWidth();
  // The raised centre step, in the stage's coordinates.
  ui::Rect centreStepFrame() const;

  // Hands place k entry k of the ranking (a place without one keeps its look) and sets the period.
  void setModel(const std::shared_ptr<const OVMasterRankModel>& model);
  void setMasterType(std::optional<std::string> type) { masterType = std::move(type); }
  // Pushes the profile of `userId` with `masterType` on the screen on top.
  void gotoGeniusInfo(const std::string& userId) const;
  // What a tap on place k does.
  void p_tapPlace(std::size_t place) const;

  std::shared_ptr<const OVMasterRankModel> model;
  std::optional<std::string> masterType;
  std::shared_ptr<ui::Label> timeL, descL;
  std::shared_ptr<OVMasterRankHeaderAvatarView> goldView, sliverView, copperView;
  std::shared_ptr<OVMasterRankHeaderInfoView> goldInfoView, sliverInfoView, copperInfoView;
  std::shared_ptr<ui::View> topContainer, container;

 protected:
  // Builds the whole podium with the current sizes; subclasses add to it afterwards.
  virtual void p_setupViews();
};
