#pragma once
// The whole text of a chat message that its row shows cut: the text in pages of at most
// kPageCharacters characters (ending after a space where one is near), one page laid out at a time, with buttons to the page before and after, so even a
// text of megabytes is read in steps of bounded cost. Opened from a row's "show all" line; owned
// by the navigation stack. Main thread.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class OVIMMessageTextViewController : public OVApplicationBaseViewController {
 public:
  static constexpr std::size_t kPageCharacters = 1000;

  static std::shared_ptr<OVIMMessageTextViewController> withText(std::string text);

  void viewDidLoad() override;

  // Pages ---
  std::size_t pageCount() const { return pageStarts_.size(); }
  std::size_t page() const { return page_; }
  // The page's text as shown (in a direction isolate); an index past the end shows the last.
  std::string pageText(std::size_t index) const;
  void showPage(std::size_t index);

  std::shared_ptr<ui::ScrollView> scrollView;
  std::shared_ptr<ui::Label> textLabel;
  std::shared_ptr<ui::Label> pageLabel;  // "3 / 12"
  std::shared_ptr<ui::Button> previousButton, nextButton;

 private:
  explicit OVIMMessageTextViewController(std::string text);

  std::string text_;
  std::vector<std::size_t> pageStarts_;  // byte offsets, one per page
  std::size_t page_ = 0;
};
