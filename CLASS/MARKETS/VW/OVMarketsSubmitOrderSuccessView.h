#pragma once
// A centred alert confirming a placed order: its values in six rows, a button to view it in the
// Trade tab and, where allowed, one to publish it for copy trading. Available, not presented by
// any screen: after an order the submission shows its toast or the first-position alert. Held by
// the popup list while shown; main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "MARKETS/ML/OVMarketsSubmitModel.h"

#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>

class OVMarketsSubmitOrderSuccessView : public OVBasePopup, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static constexpr int64_t rows = 6;
  static constexpr double cellHeight = 40;

  static std::shared_ptr<OVMarketsSubmitOrderSuccessView> showSubmitSuccess(
      const std::shared_ptr<OVMarketsSubmitModel>& model, bool isFollow, bool canPublish, bool autoFollow,
      const ui::ViewControllerPtr& controller, std::function<void()> onViewRecordBlock,
      std::function<void()> onPublishOrderBlock);
  static std::shared_ptr<OVMarketsSubmitOrderSuccessView> showSubmitSuccess(
      const std::shared_ptr<OVMarketsSubmitModel>& model, bool canPublish, bool autoFollow,
      const ui::ViewControllerPtr& controller, std::function<void()> onViewRecordBlock);

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Button> closeButton, recordButton, publishButton;
  std::shared_ptr<ui::TableView> tableView;
  std::shared_ptr<OVMarketsSubmitModel> submitModel;
  std::function<void()> onViewRecordBlock, onPublishOrderBlock;

  // Disables the publish button, which then shows its disabled title.
  void publishCompleted();

  // The row's title and value.
  std::pair<std::string, std::string> rowTexts(int64_t row) const;
  void p_onViewRecordAction();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return rows; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return cellHeight; }

 private:
  void p_build(bool showPublish);
};
