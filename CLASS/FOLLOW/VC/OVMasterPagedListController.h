#pragma once
// What the masters' paged lists share (a master's open and closed orders, the user's copied and
// published orders, the user's past master periods): pull-down asks for page 1, load-more for the
// next, and every answer goes to the standard completion with the plain empty state and a
// network-error state whose retry only uncovers the list. A failed later page steps the page
// number back, so the next load-more asks for it again. Subclasses send the request. The host
// owns the list; main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"

#include <cstdint>
#include <optional>

class OVResponse;

class OVMasterPagedListController : public OVApplicationCommonPagerChildViewController {
 public:
  static constexpr int64_t kPageSize = 20;

  // Sends the request of page `pageNo`; its answer goes to p_handleResponse.
  virtual void p_request() = 0;
  // Loads page 1 again behind the shown rows, without a cover or the pull-down, so the list shows
  // the server's new state; a failure keeps the rows and the page reached. Nothing before the list
  // first loaded.
  void reloadFirstPage();

 protected:
  // Hides the scroll indicator and separators and installs pull-down and load-more.
  void p_setupPaging();
  void p_handleResponse(const OVResponse& response);
  // The completion to hand the request: it keeps the list alive until it has run.
  std::function<void(const OVResponse&)> p_completion();

 private:
  // The page reached before a quiet reload of page 1, while that reload is under way.
  std::optional<uint64_t> pageBeforeReload_;
};
