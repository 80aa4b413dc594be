#pragma once
// The Japanese bank account-type picker: a bottom sheet listing the account types under a title,
// the current one highlighted. A pick reports the type and closes the sheet; a tap outside closes
// it and reports nothing. The host makes a new sheet for each opening; the popup list holds it
// while shown. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Lists/TableView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct OVApplicationWithdrawZotaAccountTypeModel;

class OVApplicationWithdrawZotaAccountTypeSheetView : public OVBasePopup,
                                                      public ui::TableViewDataSource,
                                                      public ui::TableViewDelegate {
 public:
  using Type = std::shared_ptr<OVApplicationWithdrawZotaAccountTypeModel>;
  static constexpr double kHeight = 307.5;
  static constexpr double kHeaderHeight = 61.5;

  static std::shared_ptr<OVApplicationWithdrawZotaAccountTypeSheetView> init() {
    return create<OVApplicationWithdrawZotaAccountTypeSheetView>();
  }
  void setupViews() override;
  double widthAdaptePercent() const override { return 1; }

  // Keeps the types and the current type's code, and lists them.
  void handle(std::vector<Type> types, const std::string& currentType);
  const std::vector<Type>& datasource() const { return datasource_; }
  const std::string& currentType() const { return currentType_; }
  std::function<void(const Type&)> accountTypeBlock;

  // Table ---
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(datasource_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return kHeaderHeight; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

  std::shared_ptr<ui::TableView> table;

 private:
  std::vector<Type> datasource_;
  std::string currentType_;
};
