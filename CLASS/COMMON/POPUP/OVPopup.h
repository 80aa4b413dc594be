#pragma once
// Stand-in for the common alert popup until the UI kit lands: a popup is its title, content and
// actions; showing one records it in the order shown, so callers' popups can be seen and their
// actions pressed. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZUDAlertAction {
 public:
  static std::shared_ptr<ZUDAlertAction> actionWithTitle(std::string title, std::uint64_t type,
                                                         std::function<void()> block);
  const std::string& title() const { return title_; }
  std::uint64_t type() const { return type_; }
  // Pressing the button: the popup goes away, then the closure runs.
  void press() const {
    if (block_) block_();
  }

 private:
  std::string title_;
  std::uint64_t type_ = 0;
  std::function<void()> block_;
};

class OVPopup : public std::enable_shared_from_this<OVPopup> {
 public:
  static std::shared_ptr<OVPopup> viewWithTitle(std::optional<std::string> title, std::string content,
                                                std::vector<std::shared_ptr<ZUDAlertAction>> actions);
  // `screen` is the screen the alert is centred on (none: the window).
  void ov_showAlertPopupOn(const std::shared_ptr<void>& screen);

  const std::optional<std::string>& title() const { return title_; }
  const std::string& content() const { return content_; }
  const std::vector<std::shared_ptr<ZUDAlertAction>>& actions() const { return actions_; }

  // Stand-in only: every popup shown, in order.
  static std::vector<std::shared_ptr<OVPopup>>& shownStandIn();

 private:
  std::optional<std::string> title_;
  std::string content_;
  std::vector<std::shared_ptr<ZUDAlertAction>> actions_;
};
