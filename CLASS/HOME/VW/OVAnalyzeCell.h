#pragma once
// One row of the market-analysis list: the symbol, a bullish or bearish tag, the time, the text,
// a subscribe capsule for the symbol's analyses, the like count and the view count. The row sends
// nothing itself: its host answers the subscribe and like taps. Rows size themselves to their
// text. The table owns it; main thread only.

#include "HOME/VW/OVHomeFeedCell.h"

#include <functional>
#include <memory>
#include <optional>

class OVEdgeLabel;
struct OVHomeAnalyze;

class OVAnalyzeCell : public OVHomeFeedCell {
 public:
  using OVHomeFeedCell::OVHomeFeedCell;
  OV_CELL_CLASS(OVAnalyzeCell)

  void qrn_onInitViews() override;
  // With no item only the stored item changes.
  void setModel(const std::shared_ptr<OVHomeAnalyze>& model);
  const std::shared_ptr<OVHomeAnalyze>& model() const { return model_; }
  void setSubscribeBlock(std::function<void()> block) { subscribeBlock_ = std::move(block); }

  void p_onSubscribe();
  // Subscribed: the normal state on the main colour; not subscribed: selected.
  void p_applySubscribed(bool subscribed);

  std::shared_ptr<ui::Label> contentL;
  std::shared_ptr<OVEdgeLabel> typeL;
  ui::ViewPtr subscribeContainer, topLine;
  std::shared_ptr<ui::Button> subscribeB;

 private:
  std::shared_ptr<OVHomeAnalyze> model_;
  std::function<void()> subscribeBlock_;
};
