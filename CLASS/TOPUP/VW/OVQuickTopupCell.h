#pragma once
// The amount row of the promotion page: the chosen pay method's presets as tiles, three to a
// row, the custom-amount tile, a line pricing the first preset in dollars for another currency,
// and a line with the chosen amount's bonus or a limit error. Every choice goes to the page as a
// tier holding only `money` (in dollars); the page answers with the figures to show. Its table
// owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridSuperViewProtocol.h"

#include <memory>
#include <optional>
#include <string>

class OVApplicationBaseTableViewController;
class OVQuickTopupInputGridCell;
struct OVApplicationPathwayModel;
namespace ui {
class Label;
}

class OVQuickTopupCell : public OVApplicationBaseTableViewCell, public OVQuickTopupInputGridSuperViewProtocol {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVQuickTopupCell)

  // The very channel already set changes nothing, so reloads keep the chosen tile.
  void setModel(std::shared_ptr<OVApplicationPathwayModel> model);
  const std::shared_ptr<OVApplicationPathwayModel>& model() const { return model_; }
  void setMinDeposit(std::optional<std::string> value);
  void setMaxDeposit(std::optional<std::string> value);
  std::weak_ptr<OVApplicationBaseTableViewController> weakSuperVC;
  const std::shared_ptr<OVQuickTopupInputGridCell>& inputCell() const { return inputCell_; }

  void handleCash(const std::optional<std::string>& cash, const std::optional<std::string>& bonus);

  // OVQuickTopupInputGridSuperViewProtocol ---
  void unselectAll() override;
  void handleError(bool error) override;
  const CustomAmountBlock& customAmountBlock() const override { return customAmountBlock_; }
  void setCustomAmountBlock(CustomAmountBlock block) override { customAmountBlock_ = std::move(block); }

  std::shared_ptr<ui::View> bgContent, amountContainer;
  std::shared_ptr<ui::Label> descL, bonusL;
  size_t presetCount() const { return presetCount_; }

 protected:
  void qrn_onInitViews() override;
  // The card's bottom corners follow its final size.
  void layoutSubviews() override;

 private:
  void p_reloadViews();
  void p_setHeight(const std::shared_ptr<ui::View>& view, double height);
  void p_setBonusLine(const std::string& text, const char* colour);
  void p_reMeasure();
  void p_choosePreset(size_t index);

  std::shared_ptr<OVApplicationPathwayModel> model_;
  std::shared_ptr<OVQuickTopupInputGridCell> inputCell_;
  CustomAmountBlock customAmountBlock_;
  size_t presetCount_ = 0;
};
