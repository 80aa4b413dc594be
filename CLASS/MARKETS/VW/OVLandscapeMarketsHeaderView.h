#pragma once
// A compact header for a landscape chart: the symbol code (with a small triangle) over its name,
// then a Buy and a Sell column. A tap on the symbol area runs onSymbolTapBlock; taps on the price
// columns do nothing. It does not refresh itself: the owner sets the model with every price.
// Main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVTitleValueView;
struct OVMarketsSymbolModel;

class OVLandscapeMarketsHeaderView : public ui::View {
 public:
  static std::shared_ptr<OVLandscapeMarketsHeaderView> initWithFrame(const ui::Rect& frame);

  // Code and name, ask in the Buy column, bid in the Sell column.
  void setSymbolModel(const std::shared_ptr<OVMarketsSymbolModel>& model);
  void setOnSymbolTapBlock(std::function<void()> block) { onSymbolTapBlock = std::move(block); }
  void handleTapGesture(ui::GestureRecognizer& recognizer);
  void layoutSubviews() override;

  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  std::function<void()> onSymbolTapBlock;
  std::shared_ptr<ui::Label> codeLabael, nameLabel;
  std::shared_ptr<OVTitleValueView> upView, downView;
  std::shared_ptr<ui::ImageView> angleImageView;

 private:
  void setupView();
  ui::ViewPtr separator_;
};
