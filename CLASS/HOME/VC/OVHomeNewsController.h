#pragma once
// The paged list of news articles, a page of the Community tab: a bar of news-category chips
// (loaded first; no article is asked for before them) over articles in three row styles. A tap
// opens the article in the in-app browser; likes go through the home service. Each page request
// is tagged, so an answer that is no longer current is dropped, and the page number moves only
// after a page arrived. Its host keeps it as a child page; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVAnalyzeHeader;
struct OVHomeNews;

class OVHomeNewsController : public OVApplicationCommonPagerChildViewController,
                             public OVTradeAccountManagerProtocol {
 public:
  static constexpr std::int64_t kPageSize = 20;

  void viewDidLoad() override;

  std::shared_ptr<OVAnalyzeHeader> header;
  std::optional<std::string> categoryCode;  // none until the chips arrived; empty for "all"
  std::weak_ptr<ui::ViewController> superWeakVC;

  void p_setupViews();
  void p_requestCategory();
  // Loads page `pageNo`; nothing before the chips.
  void requestNews();
  void p_analyzeLike(const std::shared_ptr<OVHomeNews>& item, const std::function<void(bool)>& done);
  void onMTAccountManagerCurrentAccountChanged() override;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

 private:
  void p_requestPage(std::uint64_t page);
  std::shared_ptr<OVHomeNews> p_itemAt(int64_t row) const;
  ui::ViewPtr p_hostView();
  std::uint64_t generation_ = 0;
};
