#pragma once
// The step indicator of the live-account opening flow: a counter ("2/3") over a row of thin
// segments, one per step, filled up to the current step. Steps only move forward, one at a time,
// and never past the last. Each segment is found again by its tag (10000 + its step). Owned by
// the flow's screen; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>

// One segment: a grey track and a bar that grows from the left when the segment is filled.
class OVTradeActiveAccountFlowProgressItemView : public ui::View {
 public:
  static std::shared_ptr<OVTradeActiveAccountFlowProgressItemView> create();
  OVTradeActiveAccountFlowProgressItemView() = default;
  OVTradeActiveAccountFlowProgressItemView(const OVTradeActiveAccountFlowProgressItemView&) = delete;
  OVTradeActiveAccountFlowProgressItemView& operator=(const OVTradeActiveAccountFlowProgressItemView&) = delete;

  ui::ViewPtr bottomGrayView;
  ui::ViewPtr topProgressView;
  bool filled = false;

  // With animation the bar grows over 0.25 s on a linear curve.
  void fill(bool animated);

 private:
  void p_setupViews();
  std::shared_ptr<ui::ConstraintGroup> barWidth_;
};

class OVTradeActiveAccountFlowProgressView : public ui::View {
 public:
  static constexpr int64_t kItemTagBase = 10000;

  static std::shared_ptr<OVTradeActiveAccountFlowProgressView> viewWithSteps(int64_t steps, int64_t currentStep);
  OVTradeActiveAccountFlowProgressView() = default;
  OVTradeActiveAccountFlowProgressView(const OVTradeActiveAccountFlowProgressView&) = delete;
  OVTradeActiveAccountFlowProgressView& operator=(const OVTradeActiveAccountFlowProgressView&) = delete;

  // Frame (0, 0, short side, 27); the caller only places it.
  void initWithSteps(int64_t steps, int64_t currentStep);
  // One step on: the counter and the next segment (animated); nothing at the last step.
  void next();

  int64_t steps() const { return steps_; }
  int64_t currentStep() const { return currentStep_; }
  const std::shared_ptr<ui::Label>& stepLabel() const { return stepLabel_; }
  std::shared_ptr<OVTradeActiveAccountFlowProgressItemView> itemForStep(int64_t step);

 private:
  void p_updateStepText();

  int64_t steps_ = 0;
  int64_t currentStep_ = 0;
  std::shared_ptr<ui::Label> stepLabel_;
};
