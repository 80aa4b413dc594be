#pragma once
// The alert editor: creates one price alert for a symbol, or changes or deletes one. A table
// without rows carries the form as its header, with the action bar pinned to the bottom. The
// price is checked before a save (absent, empty or 0 is refused with a shake); a success closes
// the screen and the opening list reloads when it shows again. Pushed by the alert lists, which
// set the values before it loads. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/ML/OVMarketsWarningModel.h"
#include "MARKETS/VW/OVMarketsWarningActionView.h"
#include "MARKETS/VW/OVMarketsWarningAddView.h"

#include <cstdint>
#include <memory>

class OVMarketsAddWarningController : public OVApplicationBaseTableViewController {
 public:
  // Copies the symbol, Bid, Ask, tick size, price scale and name into a model of its own.
  void setModel(const std::shared_ptr<OVMarketsSymbolModel>& model);
  const std::shared_ptr<OVMarketsSymbolModel>& model() const { return model_; }
  // The list row's record itself (change mode).
  void setWarningModel(std::shared_ptr<OVMarketsWarningModel> warningModel) { warningModel_ = std::move(warningModel); }
  const std::shared_ptr<OVMarketsWarningModel>& warningModel() const { return warningModel_; }
  void setIsChange(bool change) { isChange_ = change; }
  bool isChange() const { return isChange_; }

  void viewDidLoad() override;
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }

  // What the bar's buttons run: 0 create, 1 change, 2 delete; other codes are ignored.
  void p_operation(std::uint64_t operation);

  std::shared_ptr<OVMarketsWarningAddView> addView;
  std::shared_ptr<OVMarketsWarningActionView> actionView;

 private:
  // The price of the record is usable; otherwise the refusal is shown.
  bool p_checkPrice();
  void p_handleResult(const OVResponse& response, bool create);

  bool isChange_ = false;
  std::shared_ptr<OVMarketsSymbolModel> model_;
  std::shared_ptr<OVMarketsWarningModel> warningModel_;
};
