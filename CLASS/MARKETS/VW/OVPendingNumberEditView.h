#pragma once
// The stepper for a pending order's price. A pending price may not lie within `rangeLevel` of
// the latest market price, so instead of bounds it keeps a forbidden band [minValue, maxValue]
// around `latestPrice` and names both legal ranges in a hint under the field; a step from inside
// the band (or from an empty field) lands on the band's edge. The entered price does not follow
// the band. Owned by the pending-price row; main thread only.

#include "MARKETS/VW/OVStepperField.h"

#include "UIKit/Views/Label.h"

#include <memory>
#include <optional>
#include <string>

class OVPendingNumberEditView : public OVStepperField {
 public:
  // A 40-point-high stepper: minus, field and plus over the hint.
  static std::shared_ptr<OVPendingNumberEditView> create(const ui::Rect& frame = {});

  std::shared_ptr<ui::Label> infoLabel;

  // Band ---
  std::string minValue = "0";         // a legal price is at or below it
  std::string maxValue = "10000000";  // ... or at or above it
  std::string step = "0.1";
  std::string rangeLevel;
  std::string latestPrice;
  void updateLatest(const std::string& latest, const std::string& step, const std::string& rangeLevel,
                    uint64_t decimalPlaces);
  void setLatestPrice(const std::string& latest);
  void setRangeLevel(const std::string& range);
  // An absent step keeps the previous one.
  void setStep(const std::optional<std::string>& step);

  // Checks ---
  // At or above the upper edge, or at or below the lower one; nothing is legal without a band.
  bool checkIsInLegalRange(const std::string& price) const;
  // On the step grid and outside the band; the empty text is not legal.
  bool isLegalValue() const;

  // Steps ---
  void p_onAddAction() override;
  void p_onMinusAction() override;

 private:
  void onInitView();
  void p_recalcuteMinAndMax();
  std::string p_scaled(const std::string& sum) const;
};
