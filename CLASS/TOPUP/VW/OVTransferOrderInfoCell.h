#pragma once
// The first row of a manual deposit order screen: the amount to pay with a copy button, a
// countdown of the time left to pay while the order is unpaid, and the reference, fee, amount and
// rate rows. The row owns its timer and tells its host once when the time is up; the host then
// refills it. The table owns the row. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Lists/IndexPath.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace foundation {
class Timer;
}
namespace ui {
class Button;
class Label;
class TableView;
}
class OVTitleValueView;
struct OVApplicationBaseTransferModel;

class OVTransferOrderInfoCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVTransferOrderInfoCell)
  ~OVTransferOrderInfoCell() override;

  // Filling ---
  void qrn_onInitViews() override;
  // Fills every text and restarts or stops the countdown from the model's remainingTime.
  void setInfoModel(std::shared_ptr<OVApplicationBaseTransferModel> model);
  const std::shared_ptr<OVApplicationBaseTransferModel>& infoModel() const { return infoModel_; }
  void setOnTimerEndBlock(std::function<void()> block) { onTimerEndBlock = std::move(block); }
  // The order row of an order screen: dequeued from `table`, `onTimerEnd` set, then filled.
  static std::shared_ptr<OVTransferOrderInfoCell> dequeueFilled(ui::TableView& table, const ui::IndexPath& indexPath,
                                                                std::shared_ptr<OVApplicationBaseTransferModel> model,
                                                                std::function<void()> onTimerEnd);

  // What an order screen does when the countdown ends: the order has no time left, and `table`
  // reloads once on the next turn (the end can come while the row is being filled).
  static void countdownEnded(OVApplicationBaseTransferModel& model, const std::shared_ptr<ui::TableView>& table);

  // The countdown title for a time left in milliseconds: "mm:ss", and "H:mm:ss" from an hour up.
  static std::string countdownText(int64_t remainingMs);

  // Copy buttons ---
  void p_onCopyButtonAction(ui::Button& sender);

  std::function<void()> onTimerEndBlock;
  int64_t totalDuration = 0;
  std::shared_ptr<foundation::Timer> myTimer;

  std::shared_ptr<ui::Label> symbolLabel, symbolTipLabel;
  std::shared_ptr<ui::Button> symbolCopyButton, symbolTimeButton, orderNumCopyButton;
  std::shared_ptr<OVTitleValueView> orderNumberView, feeView, amountView, rateView;

 private:
  void p_startCountdown();
  void p_onTimerTick();
  void p_stopCountdown();
  void p_placeOrderNumberView(bool belowCountdown);

  std::shared_ptr<OVApplicationBaseTransferModel> infoModel_;
};
