#pragma once
// The standard alert: an optional title, a content text that scrolls when long (one substring of
// it may be marked in red) and a row or column of action buttons. Pressing a button dismisses the
// alert first, then runs that action's block. Built completely when made; later changes to its
// values show nothing. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Lists/TableView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZUDAlertAction {
 public:
  // type 0: secondary style ("Btn_Cancel" and the like); any other value: primary.
  static std::shared_ptr<ZUDAlertAction> actionWithTitle(std::string title, std::uint64_t type,
                                                         std::function<void()> block);
  const std::string& title() const { return title_; }
  std::uint64_t type() const { return type_; }
  const std::function<void()>& block() const { return block_; }
  // Runs the block, when there is one (what a button does once the alert is gone).
  void press() const {
    if (block_) block_();
  }

 private:
  std::string title_;
  std::uint64_t type_ = 0;
  std::function<void()> block_;
};

class OVPopup : public OVBasePopup {
 public:
  using Actions = std::vector<std::shared_ptr<ZUDAlertAction>>;
  // Alignment of the content: 0 left, 1 centre, 2 right.
  static std::shared_ptr<OVPopup> viewWithTitle(std::optional<std::string> title, std::string content,
                                                Actions actions);
  static std::shared_ptr<OVPopup> viewWithTitle(std::optional<std::string> title, std::string content,
                                                int64_t contentAlign, Actions actions);
  static std::shared_ptr<OVPopup> viewWithTitle(std::optional<std::string> title, std::string content,
                                                std::optional<std::string> importantText, int64_t contentAlign,
                                                Actions actions);
  // For subclasses: the base initialisation, the values, then the views.
  void initWithTitle(std::optional<std::string> title, std::string content, std::optional<std::string> importantText,
                     int64_t contentAlign, Actions actions);

  // (shorter screen side - 60) / shorter screen side: 60 points narrower than that side.
  double widthAdaptePercent() const override;

  const std::optional<std::string>& title() const { return title_; }
  const std::string& content() const { return content_; }
  const std::optional<std::string>& importantText() const { return importantText_; }
  // In the stacked arrangement, the reordered list (primary actions first).
  const Actions& actions() const { return actions_; }
  int64_t contentAlign() const { return contentAlign_; }

  // The built views ---
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& contentLabel() const { return contentLabel_; }
  const std::shared_ptr<ui::TableView>& listView() const { return listView_; }
  const ui::ViewPtr& separator() const { return separator_; }
  // One per action, in the order shown (left to right, or top to bottom).
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  const std::vector<ui::ViewPtr>& dividers() const { return dividers_; }
  bool actionsSideBySide() const { return sideBySide_; }

 protected:
  void p_setupViews();
  // Each is given the separator under which the buttons start.
  void p_setupHorizontalActions(const ui::ViewPtr& line);
  void p_setupVerticalActions(const ui::ViewPtr& line);
  std::shared_ptr<ui::Button> buttonForAction(const std::shared_ptr<ZUDAlertAction>& action);

 private:
  std::optional<std::string> title_;
  std::string content_;
  std::optional<std::string> importantText_;
  Actions actions_;
  int64_t contentAlign_ = 1;

  std::shared_ptr<ui::Label> titleLabel_, contentLabel_;
  std::shared_ptr<ui::TableView> listView_;
  ui::ViewPtr separator_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::vector<ui::ViewPtr> dividers_;
  bool sideBySide_ = false;
};
