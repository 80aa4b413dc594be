#pragma once
// The user's saved bank cards. Selection mode (opened by the deposit form for a card channel): the
// first card is preselected, Confirm opens the payment confirmation for the chosen card, and
// "use a new card" (or having no cards at all) opens the new-card payment form; after a payment
// the result screen takes the list's place. Management mode (the route "/account/card"): rows
// open the card's details, where it can be deleted, and a button adds a card. Cards are fetched
// again after an add or a new-card payment, never kept. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
}
struct OVApplicationPathwayModel;
struct OVApplicationPathwayRateModel;
struct OVBankCardModel;

class OVBankCardListViewController : public OVOneSectionRowList<OVApplicationBaseTableViewController> {
 public:
  OVBankCardListViewController() = default;
  static std::shared_ptr<OVBankCardListViewController> initWithChannelModel(
      std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVApplicationPathwayRateModel> rate,
      std::string amount);

  bool isSelect = false;
  std::shared_ptr<OVApplicationPathwayModel> channelModel;
  std::shared_ptr<OVApplicationPathwayRateModel> rateModel;
  std::string amount;
  const std::shared_ptr<ui::Button>& confirmButton();
  const std::shared_ptr<ui::Button>& addButton();
  std::vector<std::shared_ptr<OVBankCardModel>> cards() const;

  void viewDidLoad() override;
  void p_getCardList(bool refresh = true);
  void p_gotoCardAddController(std::shared_ptr<OVBankCardModel> card, bool animated);
  void p_onAddAction();
  void p_onConfirmAction();
  // The confirmation's success: the result screen replaces this list.
  void p_onPaid(const std::string& orderNo);

  // Table ---
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 90.0; }

 private:
  std::shared_ptr<ui::Button> confirmButton_, addButton_;
};
