#pragma once
// The summary page of a symbol: the server's rows in its order, each a title with an optional
// note under it and one or more value lines at the right. The client knows neither which rows
// exist nor what they say. Opened from the symbol detail screen's menu; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <memory>
#include <string>
#include <vector>

struct ZUDSymbolInfoItem : OVApplicationBaseModel {
  std::string footer;              // note under the title, may be empty
  std::string help;                // carried, not shown
  std::string key;                 // the title, already in the user's language
  std::vector<std::string> value;  // one line each
};

BOOST_DESCRIBE_STRUCT(ZUDSymbolInfoItem, (OVApplicationBaseModel), (footer, help, key, value))

class OVMarketsSymbolInfoController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  static constexpr int64_t kValueLabelTag = 1000;
  static std::shared_ptr<OVMarketsSymbolInfoController> initWithSymbolCode(const std::string& symbolCode);
  static double rowHeightWithValueCount(size_t count) { return count < 2 ? 44 : 44 + double(count - 1) * 20; }

  void viewDidLoad() override;
  void p_getSymbolInfo();

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

  std::string symbolCode;

 private:
  std::shared_ptr<ZUDSymbolInfoItem> itemAt(size_t row) const;
};
