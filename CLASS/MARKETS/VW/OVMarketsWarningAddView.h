#pragma once
// The form of the alert editor: the symbol and the quote of the moment the editor opened, then
// the reference side (Bid or Ask), the condition (at or above, at or below) with the price
// stepper, and the frequency. Every choice is written at once into `warningModel`, which the
// editor screen sends; the form sends nothing and hears no live feed. Calling order: create,
// setModel, then (to change an alert) setWarningModel. Owned by the editor; main thread only.

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/ML/OVMarketsWarningModel.h"
#include "MARKETS/VW/OVMarketsWarningAddGridView.h"
#include "MARKETS/VW/OVNumberEditView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVMarketsWarningAddView : public ui::View {
 public:
  static constexpr double kHeight = 320;
  // W x 320, holding a new default alert; Bid, at or above and once start selected.
  static std::shared_ptr<OVMarketsWarningAddView> create();

  // Stores the quote and loads it: stepper step and decimals, title, reference line, stepper
  // text and the record's symbol and price (the Bid). A null model is only stored.
  void setModel(std::shared_ptr<OVMarketsSymbolModel> model);
  const std::shared_ptr<OVMarketsSymbolModel>& model() const { return model_; }
  // Edits the caller's record itself: stepper text and the selections follow it, no tap runs.
  void setWarningModel(std::shared_ptr<OVMarketsWarningModel> warningModel);
  const std::shared_ptr<OVMarketsWarningModel>& warningModel() const { return warningModel_; }

  const std::shared_ptr<OVNumberEditView>& priceEditView();
  // Flags a refused price.
  void shakePrice();

  std::shared_ptr<ui::Label> titleL, priceL;
  std::shared_ptr<OVEdgeLabel> benchmarkL, directionL, remindL;
  std::shared_ptr<OVMarketsWarningAddGridView> benchmarkBid, benchmarkAsk;
  std::shared_ptr<OVMarketsWarningAddGridView> directionMore, directionLess;
  std::shared_ptr<OVMarketsWarningAddGridView> remindOnce, remindPerDay, remindEveryTime;

 private:
  void p_setupViews();
  // The snapshot's price of a side into the stepper and the record.
  void p_takeSidePrice(bool bid);

  std::shared_ptr<OVMarketsSymbolModel> model_;
  std::shared_ptr<OVMarketsWarningModel> warningModel_;
  std::shared_ptr<OVNumberEditView> priceEditView_;
};
