#pragma once
// The frame of the order sheets at the bottom edge (confirming a market order, closing a
// position, setting a position's stops): as wide as the screen, a centred title 45 points tall
// with the close cross at its right, a list of rows in the sheets' style, and a confirm button
// centred at 80 % of the width above the bottom. Each sheet fills its own rows, places its list
// and answers the confirm button. Held by the popup list while shown; main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"

#include <functional>
#include <memory>
#include <string>

class OVOrderSheet : public OVBasePopup, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  std::shared_ptr<ui::Label> titleLable;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::TableView> tableView;

  double widthAdaptePercent() const override { return 1; }

  virtual void p_onConfirmAction() = 0;
  // Closes the sheet; nothing is sent.
  void p_onCloseButtonAction();

 protected:
  // The sheet's background, the title showing `title`, the close cross (its image also for the
  // selected state when `crossForSelected`) and the styled list, which gets no rows yet; none of
  // them added.
  void p_makeSheetParts(const std::string& title, bool crossForSelected);
  // The filled "Btn_Confirm" button, running p_onConfirmAction.
  std::shared_ptr<ui::Button> p_makeConfirmButton();
  // The info strip's look: centred bold small text on a pale blue band.
  static void p_styleInfoLabel(ui::Label& info);
  // A new row of the list: caption at the left, value at the right, both 12 points.
  static ui::TableViewCellPtr p_makeRow(const std::string& identifier);
  // A switch at 60 % of its size, 13 points in from the row's right edge, set to `on`; each flip
  // runs `changed`.
  static std::shared_ptr<ui::Switch> p_addRowSwitch(ui::TableViewCell& row, bool on,
                                                    std::function<void(ui::Switch&)> changed);

  // The title across the top, 45 tall, and the cross at its right.
  void p_pinSheetHead();
  // `button` at 80 % of the width, `height` tall, centred, `bottom` above the sheet's bottom.
  void p_pinConfirmButton(ui::View& button, double height, double bottom);
};
