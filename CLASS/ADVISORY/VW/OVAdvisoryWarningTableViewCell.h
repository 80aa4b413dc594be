#pragma once
// A price-alert message: a card with the title, the alert's prices read out on three lines, a
// hairline, the time ("MM-dd HH:mm:ss") and a link that opens the symbol's page (none when the
// alert names no symbol). The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <optional>
#include <string>

struct OVAdvisoryListModel;

class OVAdvisoryWarningTableViewCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryWarningTableViewCell)
  void qrn_onInitViews() override;
  void setModel(std::shared_ptr<OVAdvisoryListModel> message);
  // The symbol page's route of a price-alert content, the symbol percent-encoded; none without one.
  static std::optional<std::string> marketRoute(const std::string& content);

  std::shared_ptr<OVAdvisoryListModel> model;
  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::View> sepator;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::shared_ptr<ui::Label> timeLabel;
  std::shared_ptr<ui::Button> marketButton;

 private:
  void p_marketAction();
};
