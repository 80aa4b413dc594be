#pragma once
// The Trade tab's history page: a two-button switch between closed deals and funds records over
// one list. A switch empties the list at once and loads page 1 of the other list behind the
// skeleton. The Trade tab owns it; main thread only.

#include "TRADE/VC/OVTradeHistoryListController.h"

#include <memory>

namespace ui {
class Button;
}

class OVTradeHistoryController : public OVTradeHistoryListController {
 public:
  OVTradeHistoryController() : OVTradeHistoryListController(false) {}
  void viewDidLoad() override;
  void setIsFund(bool fund);

  ui::ViewPtr header;
  std::shared_ptr<ui::Button> closedButton, fundButton;

 protected:
  void showWaiting() override;

 private:
  void p_setupHeader();
};
