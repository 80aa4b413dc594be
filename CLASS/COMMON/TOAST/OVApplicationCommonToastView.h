#pragma once
// Stand-in for the top toast of the UI kit until it lands: a toast is its title, subtitle and tap
// closure; showing one records it, so callers' toasts can be seen and tapped. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVApplicationCommonToastView : public std::enable_shared_from_this<OVApplicationCommonToastView> {
 public:
  static std::shared_ptr<OVApplicationCommonToastView> viewWithTitle(std::string title, std::string subtitle,
                                                                     std::function<void()> tapBlock);
  void show();
  void tap() const {
    if (tapBlock_) tapBlock_();
  }
  const std::string& title() const { return title_; }
  const std::string& subtitle() const { return subtitle_; }

  // Stand-in only: every toast shown, in order.
  static std::vector<std::shared_ptr<OVApplicationCommonToastView>>& shownStandIn();

 private:
  std::string title_;
  std::string subtitle_;
  std::function<void()> tapBlock_;
};
