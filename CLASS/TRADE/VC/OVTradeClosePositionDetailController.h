#pragma once
// One closed deal of the current trading account: the profit breakdown and eight detail rows, an
// explanation with a deposit button for a stop-out, and, for a deal that made money, a share
// button that cuts four strips of the screen into a card with the user's invite link. Fetches the
// deal once when it loads. Pushed by the trade history; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <memory>
#include <string>

struct OVTradeClosePositionModel;
struct OVTradeClosePositionDetailModel;
namespace ui {
class Button;
}

class OVTradeClosePositionDetailController : public OVApplicationBaseTableViewController {
 public:
  static constexpr int64_t kDetailRows = 9;
  static constexpr double kProfitRowHeight = 100;
  static constexpr double kDetailRowHeight = 44;
  // The strips of the rendered screen (y, height) that make the share card, top to bottom.
  static constexpr double kShareStrips[4][2] = {{0, 45}, {90, 10}, {144, 88}, {276, 132}};
  static constexpr double kShareImageHeight = 275;

  static std::shared_ptr<OVTradeClosePositionDetailController> initWithClosePositionModel(
      const std::shared_ptr<OVTradeClosePositionModel>& model);
  explicit OVTradeClosePositionDetailController(std::shared_ptr<OVTradeClosePositionModel> model);

  void viewDidLoad() override;

  // Profit + swap + commission of the history record, as the profit row adds them.
  static bool isSharable(const OVTradeClosePositionModel& deal);
  // The four strips of `page` (in its bounds, at screen scale) stacked into one image as wide as
  // the screen's shorter side; drawn straight from the views, so the whole page is never a picture.
  static ui::ImagePtr shareImageOfPage(ui::View& page);

  void p_getPositionDetailWithDealedId(int64_t dealId);
  void p_shareAction();
  void p_shareWithInviteUrl(const std::string& inviteUrl);
  void p_showStopOutSheet();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return positionModel ? 1 : 0; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return kDetailRows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
    return path.row == 0 ? kProfitRowHeight : kDetailRowHeight;
  }
  // Only the close-type row of a stop-out reacts.
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::shared_ptr<OVTradeClosePositionModel> closePosition;
  int64_t dealId = 0;
  std::shared_ptr<OVTradeClosePositionDetailModel> positionModel;  // none until the detail has come
  std::shared_ptr<ui::Button> shareButton;                         // none for a deal without gain
};
