#pragma once
// The frame the deposit and withdrawal results share: the three-step timeline in the first
// section, the record's summary card and a remark in the second, the footer under the steps and
// the button back to the first screen. What differs (the record, its summary cell, the remark's
// words and the footer's inset) each screen gives through the hooks. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVResponse;
struct OVApplicationAuditStepModel;

class OVAuditResultScreen : public OVApplicationBaseTableViewController {
 public:
  std::string orderNo;
  std::vector<std::shared_ptr<OVApplicationAuditStepModel>> stepArray;

  // Back to the first screen.
  void p_onCheckAction();
  virtual void p_onUpdateSteper() = 0;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;

 protected:
  // The title and the table's cells (the steps, `infoCellID` for the summary, the remark).
  void p_setupAuditTable(const std::string& infoCellID);
  // "Back to platform" along the bottom, 25 from the left, as wide as `width` or to 25 from the right.
  std::shared_ptr<ui::Button> p_addBackButton(const ui::Color& titleColor, const ui::Color& background,
                                              double cornerRadius, std::optional<double> width);
  // The record request's answer: with the record kept (`loaded`) the steps and the table, else
  // the empty or net-error page (no retry: the screen shows the state at the moment it opened).
  void p_showRecord(const OVResponse& response, bool loaded);

  virtual bool p_hasRecord() const = 0;
  virtual ui::TableViewCellPtr p_infoCell(ui::TableView& table, const ui::IndexPath& indexPath) = 0;
  virtual std::optional<double> p_infoHeight() const = 0;
  // The remark's text, font and colour for the loaded record.
  virtual void p_fillRemark(ui::Label& label) const = 0;
  // Runs when a record came in, after the steps and before the table reloads.
  virtual void p_onRecordLoaded() {}
  virtual double p_footerInset() const = 0;
};
