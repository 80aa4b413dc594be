#pragma once
// The receiving account card of the remittance order screen: one copyable line per receiver row,
// in the server's order with repeated titles kept (the customer copies these into a bank
// transfer, so none may go missing), or, when the server sends no rows, the order's own account
// fields that hold usable text. The order screen's table owns it. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Lists/TableView.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct OVTransferListModel;

class OVTransferReveiverInfoCell : public OVApplicationBaseShadowTableViewCell,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
 public:
  using Rows = std::vector<std::pair<std::string, std::string>>;  // title, value
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVTransferReveiverInfoCell)

  // The lines an order shows, in order.
  static Rows receiverRows(const OVTransferListModel& model);

  void qrn_onInitViews() override;
  void setInfoModel(std::shared_ptr<OVTransferListModel> model);

  // Inner list ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(datas.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  std::shared_ptr<OVTransferListModel> infoModel;
  Rows datas;
  std::shared_ptr<ui::TableView> table;
};
