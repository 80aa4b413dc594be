#pragma once
// One item of the Home tab's profit ticker: the trader's name, a side tag, the trade ("Buy XAUUSD
// 0.5 lots") and the profit in a rounded box with an arrow. It shows what its post says and fetches
// nothing. Made by the ticker's carousel, which owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "HOME/ML/OVHomeProfitPost.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVHomeTranscationCollectionCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVHomeTranscationCollectionCell"; }

  void qrn_onInitViews() override;
  void layoutSubviews() override;
  // Nothing changes for no post.
  void setModel(std::shared_ptr<const OVHomeProfitPost> model);
  const std::shared_ptr<const OVHomeProfitPost>& model() const { return model_; }

  std::shared_ptr<ui::Label> phoneLabel, typeImageLabel, contentLabel, amountL;
  ui::ViewPtr rightContentView;
  std::shared_ptr<ui::ImageView> arrowImageView;

 private:
  // The trade's line whole, or without its side word (the tag shows it) where even its smallest
  // size would not fit.
  void p_fitTradeLine();
  std::shared_ptr<const OVHomeProfitPost> model_;
  std::string tradeLine_, tradeWithoutSide_;
};
