#pragma once
// The explanation sheet: a bold title, a body of plain text and one wide button that closes the
// sheet (by default "Btn_IKnow") and then runs the caller's block. A body taller than half the
// screen's longer side scrolls inside an area of that height. A background close runs nothing.
// Built completely when made. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Lists/TableView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVApplicationCommonTextSheetView : public OVBasePopup {
 public:
  static std::shared_ptr<OVApplicationCommonTextSheetView> viewWithTitle(std::string title, std::string content);
  static std::shared_ptr<OVApplicationCommonTextSheetView> viewWithTitle(std::string title, std::string content,
                                                                         std::optional<std::string> buttonTitle,
                                                                         std::function<void()> buttonBlock);
  void initWithTitle(std::string title, std::string content, std::optional<std::string> buttonTitle,
                     std::function<void()> buttonBlock);
  // As wide as the shorter screen side.
  double widthAdaptePercent() const override { return 1; }

  std::string title;
  std::string content;
  std::string buttonTitle;
  std::function<void()> block;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> contentLabel;
  // Only when the body scrolls: the list that holds it.
  std::shared_ptr<ui::TableView> scrollArea;
  std::shared_ptr<ui::Button> button;

 private:
  void p_setupViews();
};
