#pragma once
// The card of one payment channel: icon, name, fee, limits, remark, "hot" mark, opening hours and,
// for a deposit channel with a bonus offer, a badge that counts down to the offer's end. Filled
// from a deposit channel (channel list, chooser sheet) or a withdrawal channel. Each row owns one
// 1-second timer on the main run loop (common modes); every tick recomputes the seconds left from
// the deadline and the clock, so a suspension causes no drift. Its table owns it. Main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace foundation {
class Timer;
}

class OVEdgeLabel;
struct OVApplicationPathwayModel;
struct OVApplicationWithdrawChannelModel;

class OVApplicationDepositChannelListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationDepositChannelListCell)
  ~OVApplicationDepositChannelListCell() override;

  // Filling; a nil channel is kept and changes nothing else ---
  void setChannelModel(std::shared_ptr<OVApplicationPathwayModel> channel);
  void setDrawChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel);
  const std::shared_ptr<OVApplicationPathwayModel>& channelModel() const { return channelModel_; }
  const std::shared_ptr<OVApplicationWithdrawChannelModel>& drawChannelModel() const { return drawChannelModel_; }

  void setSelected(bool selected, bool animated = false) override;

  // Countdown ---
  // Created paused on first use.
  const std::shared_ptr<foundation::Timer>& timer();
  bool hasTimer() const { return timer_ != nullptr; }
  void p_handleTimer();
  int64_t seconds() const { return seconds_; }

  // Views ---
  std::shared_ptr<ui::View> container, cashContainer, seperator;
  std::shared_ptr<ui::ImageView> logoImageView, tagImageView, openTimeImageView;
  std::shared_ptr<ui::Label> titleLabel, feeLabel, descriptionLabel, limitLabel;
  std::shared_ptr<OVEdgeLabel> cashBonusL, countdownLabel, openTimeLabel;

  void qrn_onInitViews() override;

 private:
  void p_updateBonus();
  void p_hideBadge();
  void p_placeTitle(bool raised);
  void p_showCountdown();
  void p_stopTimer();
  void fillCommon(const std::string& icon, const std::string& name, const std::string& remark,
                  const std::string& low, const std::string& high, const std::string& fee, const std::string& tag);

  std::shared_ptr<OVApplicationPathwayModel> channelModel_;
  std::shared_ptr<OVApplicationWithdrawChannelModel> drawChannelModel_;
  std::shared_ptr<foundation::Timer> timer_;
  int64_t seconds_ = 0;
  std::optional<double> deadline_;  // seconds since 1970 of the running countdown
};
