#pragma once
// The three room chat lines of a live room. Each shows the sender's name and ": " over the start
// of a wrapping content block whose first line is indented by the badges, the gaps and the name:
// the tag line (one badge), the tag-and-master line (level and master badges) and the normal line
// (name only). The room's chat list owns them; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "LIVE/ML/OVIMModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

// What the three lines share: the name and content labels, filling them and measuring a line.
class OVLiveStreamingChatroomBaseCollectionViewCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;

  // Stores the message; a nil one leaves the views as they were.
  void setModel(std::shared_ptr<OVIMModel> model);
  const std::shared_ptr<OVIMModel>& model() const { return model_; }

  // What the line lays out of the message: the content as sent, or, past the chat rows' cap
  // (characters and lines), its head and "…", so a server's huge line is never laid out whole.
  static std::string shownContent(const OVIMModel& model);
  // The width of the name and ": " in the line's font, within a box 15 high.
  static double nameWidth(const OVIMModel& model);
  // Width S - 30 (S the screen's shorter side), height the content measured with the indent of
  // the name width plus `badgeAllowance`, plus 17; measured every time.
  static ui::Size measureItemSize(const OVIMModel& model, double badgeAllowance);
  // The same, measured once per message and kept on it while the screen side and name stay.
  static ui::Size keptItemSize(const OVIMModel& model, double badgeAllowance);

  std::shared_ptr<ui::Label> nickNameL;
  std::shared_ptr<ui::Label> contentL;

 protected:
  void qrn_onInitViews() override;
  // Points the badges and their gaps take before the name: 30, 60 or 0.
  virtual double badgeAllowance() const = 0;
  // Sets the badges of a line that has them.
  virtual void fillBadges(const OVIMModel&) {}
  // The badge at the line's top left, 25 x 15, in the content view.
  std::shared_ptr<ui::ImageView> firstBadge();
  // A nil message is measured as an empty one.
  static ui::Size itemSizeFor(const std::shared_ptr<OVIMModel>& model, double badgeAllowance);

 private:
  std::shared_ptr<OVIMModel> model_;
};

class OVLiveStreamingChatroomTagCollectionViewCell : public OVLiveStreamingChatroomBaseCollectionViewCell {
 public:
  using OVLiveStreamingChatroomBaseCollectionViewCell::OVLiveStreamingChatroomBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingChatroomTagCollectionViewCell"; }
  static ui::Size itemSizeWithModel(const std::shared_ptr<OVIMModel>& model);
  static constexpr double kBadgeAllowance = 30;

  std::shared_ptr<ui::ImageView> levelImageV;

 protected:
  void qrn_onInitViews() override;
  double badgeAllowance() const override { return kBadgeAllowance; }
  void fillBadges(const OVIMModel& model) override;
};

class OVLiveStreamingChatroomTagAndMasterCollectionViewCell : public OVLiveStreamingChatroomBaseCollectionViewCell {
 public:
  using OVLiveStreamingChatroomBaseCollectionViewCell::OVLiveStreamingChatroomBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingChatroomTagAndMasterCollectionViewCell"; }
  static ui::Size itemSizeWithModel(const std::shared_ptr<OVIMModel>& model);
  static constexpr double kBadgeAllowance = 60;

  std::shared_ptr<ui::ImageView> tagImageView;
  std::shared_ptr<ui::ImageView> masterImageView;

 protected:
  void qrn_onInitViews() override;
  double badgeAllowance() const override { return kBadgeAllowance; }
  void fillBadges(const OVIMModel& model) override;
};

class OVLiveStreamingChatroomNormalCollectionViewCell : public OVLiveStreamingChatroomBaseCollectionViewCell {
 public:
  using OVLiveStreamingChatroomBaseCollectionViewCell::OVLiveStreamingChatroomBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingChatroomNormalCollectionViewCell"; }
  static ui::Size itemSizeWithModel(const std::shared_ptr<OVIMModel>& model);
  static constexpr double kBadgeAllowance = 0;

 protected:
  void qrn_onInitViews() override;
  double badgeAllowance() const override { return kBadgeAllowance; }
};
