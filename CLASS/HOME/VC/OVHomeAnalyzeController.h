#pragma once
// The paged list of market analyses: filtered by category chips as a page of the Community tab,
// or for one symbol (`quotationFlag`) inside its detail page, without chips. Rows like and
// subscribe through the home service; the rows of a symbol follow every subscription change.
// Each page request is tagged, so an answer that is no longer current is dropped, and the page
// number moves only after a page arrived. Its host keeps it as a child page; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OVAnalyzeHeader;
class OVAnalyzeCell;
struct OVHomeAnalyze;

class OVHomeAnalyzeController : public OVApplicationCommonPagerChildViewController,
                                public OVTradeAccountManagerProtocol {
 public:
  static constexpr std::int64_t kPageSize = 20;
  static constexpr double kEstimatedRowHeight = 175;

  void viewDidLoad() override;

  // Host settings ---
  std::shared_ptr<OVAnalyzeHeader> header;
  std::optional<std::string> categoryCode;  // none for the "all" chip
  std::weak_ptr<ui::ViewController> superWeakVC;
  bool quotationFlag = false;
  // Symbol mode: a new code loads its page 1; the same code again does nothing.
  void setSymbolCode(const std::string& code);
  const std::string& symbolCode() const { return symbolCode_; }

  void p_setupViews();
  void p_requestCateries();
  // Loads page `pageNo`.
  void p_requestMarketAnalyze();
  void p_analyzeLike(const std::shared_ptr<OVHomeAnalyze>& item, const std::function<void(bool)>& done);
  void p_analyzeSubscribe(const std::shared_ptr<OVHomeAnalyze>& item);
  void p_subscribeAlert(const std::string& symbol);
  void p_marketAnalyseSubscribeChanged(const boost::json::object& info);
  void onMTAccountManagerCurrentAccountChanged() override;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

 private:
  void p_requestPage(std::uint64_t page);
  std::shared_ptr<OVHomeAnalyze> p_itemAt(int64_t row) const;
  ui::ViewPtr p_hostView();
  std::string symbolCode_;
  std::uint64_t generation_ = 0;
};
