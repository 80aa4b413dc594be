#pragma once
// The card form, in one of three modes fixed at creation: add (type a card and save it), detail
// (a saved card read-only, with a delete button) and pay (type a card to pay a deposit; a box
// saves it too). Only the first bad input of a submit shakes. Issuers come from the picker, and
// their list is fetched once per form after a good answer. The typed security code lives only in
// this form and the one request built from it, and is wiped when the form goes. After a payment
// the result screen takes the form's place. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "Foundation/Date.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
}
class OVBankCardAddTableViewCell;
class TransitionButton;
struct OVApplicationPathwayModel;
struct OVApplicationPathwayRateModel;
struct OVBankCardIssureModel;
struct OVBankCardModel;

class OVBankCardAddViewController : public OVApplicationBaseTableViewController {
 public:
  OVBankCardAddViewController() = default;
  ~OVBankCardAddViewController() override;
  static std::shared_ptr<OVBankCardAddViewController> init();
  static std::shared_ptr<OVBankCardAddViewController> initWithCard(std::shared_ptr<OVBankCardModel> card);
  static std::shared_ptr<OVBankCardAddViewController> initWithChannelModel(
      std::shared_ptr<OVApplicationPathwayModel> channel, std::shared_ptr<OVApplicationPathwayRateModel> rate,
      std::string amount);

  int64_t type = 0;  // 0 add, 1 detail, 2 pay
  std::string firstName, lastName, cardNo, cvv2;
  std::optional<foundation::Date> expireDate;
  std::vector<std::shared_ptr<OVBankCardIssureModel>> cardIssureArray;
  std::shared_ptr<OVBankCardIssureModel> selectCardIssureModel;
  std::shared_ptr<OVBankCardModel> cardModel;
  std::shared_ptr<OVApplicationPathwayModel> channelModel;
  std::shared_ptr<OVApplicationPathwayRateModel> rateModel;
  std::string amount;
  std::function<void()> onAddSucceedBlock;
  std::function<void(const std::string&)> onCardDeleteBlock;

  const std::shared_ptr<TransitionButton>& submitButton();
  const std::shared_ptr<ui::Button>& checkBoxButton();
  std::shared_ptr<OVBankCardAddTableViewCell> cell();

  void viewDidLoad() override;
  void viewDidDisappear(bool animated) override;
  void p_onSubmitAction();
  void p_onAddCardAction();
  void p_onDeleteCardAction();
  void p_showDeleteAlert();
  void p_selectCardIssureAlert();
  void p_onCheckBoxAction();
  // The expiry as sent: the year (four digits) and the month without a leading zero.
  std::pair<std::string, std::string> p_expiryTexts() const;
  // Wipes the typed security code from the form and its row.
  void p_clearSecurityCode();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& table, int64_t section) override;
  // Six inputs of 43 with 10 between and around them, inside the card's insets; five without the code.
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return cardModel ? 247.0 : 300.0;
  }

 private:
  void p_onPaid(const std::string& orderNo);
  // Ends the bottom button's busy state: on 200 runs `succeeded` and leaves, else shows the message.
  void p_finishRequest(const OVResponse& r, const std::function<void()>& succeeded);
  std::shared_ptr<TransitionButton> submitButton_;
  std::shared_ptr<ui::Button> checkBoxButton_;
  std::shared_ptr<OVBankCardAddTableViewCell> cell_;
};
