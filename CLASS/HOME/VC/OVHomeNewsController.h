#pragma once
// The paged list of news articles, a page of the Community tab: a bar of news-category chips
// (loaded first; no article is asked for before them) over articles in three row styles. A tap
// opens the article in the in-app browser; likes go through the home service. Each page request
// is tagged, so an answer that is no longer current is dropped, and the page number moves only
// after a page arrived. Its host keeps it as a child page; main thread only.

#include "HOME/VC/OVHomeFeedListController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct OVHomeNews;

class OVHomeNewsController : public OVHomeFeedListController {
 public:
  void viewDidLoad() override;

  // With the inherited `header` and `superWeakVC`.
  std::optional<std::string> categoryCode;  // none until the chips arrived; empty for "all"

  void p_setupViews();
  void p_requestCategory();
  // Loads page `pageNo`; nothing before the chips.
  void requestNews();
  void p_analyzeLike(const std::shared_ptr<OVHomeNews>& item, const std::function<void(bool)>& done);
  void onMTAccountManagerCurrentAccountChanged() override;

  // Table ---
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

 private:
  void p_requestPage(std::uint64_t page) override;
  std::shared_ptr<OVHomeNews> p_itemAt(int64_t row) const;
};
