#pragma once
// The paged list of market analyses: filtered by category chips as a page of the Community tab,
// or for one symbol (`quotationFlag`) inside its detail page, without chips. Rows like and
// subscribe through the home service; the rows of a symbol follow every subscription change.
// Each page request is tagged, so an answer that is no longer current is dropped, and the page
// number moves only after a page arrived. Its host keeps it as a child page; main thread only.

#include "HOME/VC/OVHomeFeedListController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct OVHomeAnalyze;

class OVHomeAnalyzeController : public OVHomeFeedListController {
 public:
  static constexpr double kEstimatedRowHeight = 175;

  void viewDidLoad() override;

  // Host settings (and the inherited `header` and `superWeakVC`) ---
  std::optional<std::string> categoryCode;  // none for the "all" chip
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
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

 private:
  void p_requestPage(std::uint64_t page) override;
  std::shared_ptr<OVHomeAnalyze> p_itemAt(int64_t row) const;
  std::string symbolCode_;
};
