#pragma once
// What the analysis and news lists share as pages of the Community tab: the category chips on
// top (a pick empties the list and loads page 1), pull-down for page 1 and load-more for the next,
// and page requests that are tagged, so an answer that is no longer current is dropped and the
// page number moves only after a page arrived. Rows' likes open the log-in screen when signed out.
// Subclasses send the request. Its host keeps it as a child page; main thread only.

#include "BASE/OVOneSectionRowList.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "Foundation/WeakSelf.h"
#include "HOME/VC/OVHomeLike.h"
#include "HOME/VW/OVHomeFeedCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVAnalyzeHeader;

class OVHomeFeedListController : public OVOneSectionRowList<OVApplicationCommonPagerChildViewController>,
                                 public OVTradeAccountManagerProtocol {
 public:
  static constexpr std::int64_t kPageSize = 20;

  std::shared_ptr<OVAnalyzeHeader> header;
  std::weak_ptr<ui::ViewController> superWeakVC;

 protected:
  virtual void p_requestPage(std::uint64_t page) = 0;
  // Puts the chips on top; a pick hands its code to `picked`, then the list loads page 1 afresh.
  void p_addChipHeader(std::function<void(const std::string& code)> picked);
  // The list starts `top` below the view's top edge, without indicator or separators, and pulls.
  void p_setupFeedTable(double top);
  // Shows the skeleton over an empty list and tags a request for `page`; the completion drops an
  // answer a newer request overtook.
  OVCompletionClosure p_pageCompletion(std::uint64_t page);
  // The host's view, where HUDs cover the whole page; this list's own without a host.
  ui::ViewPtr p_hostView();

  // A like tap on `cell` goes to `like` for `item` while both live, after the log-in check.
  template <class Screen, class Record>
  void p_bindLike(OVHomeFeedCell& cell, const std::shared_ptr<Record>& item,
                  void (Screen::*like)(const std::shared_ptr<Record>&, const std::function<void(bool)>&)) {
    auto weak = foundation::weakSelf(static_cast<Screen*>(this));
    std::weak_ptr<Record> weakItem = item;
    cell.setLikeBlock([weak, weakItem, like](const OVHomeFeedCell::LikeCompletion& done) {
      auto self = weak.lock();
      if (!self || ov_openLoginWhenSignedOut()) return;
      if (auto record = weakItem.lock()) ((*self).*like)(record, done);
    });
  }

 private:
  std::uint64_t generation_ = 0;
};
