#pragma once
// The head of one symbol's section in the all-alerts list: the symbol code and its live Bid and
// Ask. Each header hears the quote feed from when it is built until it is destroyed, waiting for
// reuse included, and redraws only for its own symbol. The edit variant adds the check mark that
// selects the whole symbol in manage mode. Owned by the table; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <functional>
#include <memory>
#include <string>

class OVMarketsWarningAllSectionHeader : public OVApplicationBaseTableViewHeaderFooterView,
                                         public OVMarketsWebSocketDelegate {
 public:
  using OVApplicationBaseTableViewHeaderFooterView::OVApplicationBaseTableViewHeaderFooterView;
  static std::string viewID() { return "OVMarketsWarningAllSectionHeader"; }
  static double viewHeight() { return 38; }

  void p_setupViews() override;
  void setModel(std::shared_ptr<OVMarketsSymbolModel> model);
  const std::shared_ptr<OVMarketsSymbolModel>& model() const { return model_; }
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& quote) override;
  // What a tap on the header does.
  virtual void tap();

  std::function<void()> tapBlock;
  std::shared_ptr<ui::Label> symbolL;
  std::shared_ptr<ui::Label> priceL;

 protected:
  void p_drawPrice();
  std::shared_ptr<OVMarketsSymbolModel> model_;
};

class OVMarketsWarningAllEditSectionHeader : public OVMarketsWarningAllSectionHeader {
 public:
  using OVMarketsWarningAllSectionHeader::OVMarketsWarningAllSectionHeader;
  static std::string viewID() { return "OVMarketsWarningAllEditSectionHeader"; }

  void p_setupViews() override;
  // Shows the mark without reporting it.
  void setSelectFlag(bool selectFlag);
  bool selectFlag() const { return selectFlag_; }
  // Toggles the mark and reports the new state.
  void tap() override;

  std::function<void(bool)> block;
  // A mark, not a control of its own: the whole header takes the tap. Highlighted while selected.
  std::shared_ptr<ui::ImageView> selectedMark;

 private:
  bool selectFlag_ = false;
};
