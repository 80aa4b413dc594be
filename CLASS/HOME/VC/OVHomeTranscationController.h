#pragma once
// The profit plaza behind the Home tab's profit ticker: every recent profitable closed trade of
// other users, paged, under a blue header with its own top bar that fades in as the header
// scrolls away. A card opens its symbol's page; a long press opens the order ticket. The first
// page becomes the ticker's start at the next launch. Each page request is tagged, so an answer
// that is no longer current is dropped, and the page number moves only after a page arrived.
// It also answers the paged container's list protocol, for an embedded use that nothing makes
// yet. Pushed by the Home tab; main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>
#include <optional>

class OVTranscationHeader;
struct OVHomeProfitPost;

class OVHomeTranscationController : public OVOneSectionRowList<OVApplicationCommonPagerChildViewController> {
 public:
  static constexpr std::int64_t kPageSize = 20;

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;
  bool zud_navigationBarHidden() const override { return true; }
  ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::LightContent; }

  std::shared_ptr<OVTranscationHeader> header;
  ui::ViewPtr navigationView;
  std::shared_ptr<ui::Button> backButton;
  std::shared_ptr<ui::Label> titleLabel;
  // Embedded mode, which nothing uses: no header, bar, refresh or first request, the navigation
  // bar left alone, and every scroll handed to `scrollCallback`.
  bool isHome = false;

  // Loads page `pageNo`.
  void p_requestData();
  // The bar's alpha for a content offset: offset over the header's scroll room, 0 to 1.
  static double barRatio(double offset, double headerHeight, double statusBarHeight);

  // Table ---
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  void scrollViewDidScroll(ui::ScrollView& scroll) override;

 private:
  void p_setupNavigationBar();
  void p_requestPage(std::uint64_t page);
  void p_openSymbolAt(int64_t row);
  void p_keepFirstPageForTicker();
  std::shared_ptr<OVHomeProfitPost> p_itemAt(int64_t row) const;
  std::uint64_t generation_ = 0;
};
