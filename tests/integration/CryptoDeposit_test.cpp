// Crypto deposits end to end against the simulated back end: the network list split by the
// amount, the pick, and Confirm creating the order for the picked network. With VUVUZ_RENDER_DIR
// set, the screens are written there as PNGs.
#include "DepositRoadFixture.h"

#include "TOPUP/ML/OVApplicationBaseTransferModel.h"
#include "TOPUP/VC/OVApplicationUSDTListViewController.h"
#include "TOPUP/VC/OVApplicationUSDTRechargeInfoViewController.h"
#include "TOPUP/VW/OVApplicationUSDTListTableViewCell.h"

namespace {

class CryptoDeposit : public deposittest::DepositRoadFixture {
 protected:
  // The network list of the crypto channel's form with `amount` typed.
  std::shared_ptr<OVApplicationUSDTListViewController> networks(const std::string& amount) {
    auto screen = form(103);
    if (!screen) return nullptr;
    type(*screen, amount);
    screen->p_onNextButtonAction();
    auto list = pushed<OVApplicationUSDTListViewController>();
    if (list) waitFor([&] { return !list->sections.empty(); });
    settle();
    return list;
  }
  // A parameter as text, whether the wire carried a number or text.
  static std::string param(const boost::json::object& params, const char* key) {
    const auto& v = params.at(key);
    return v.is_string() ? std::string(v.as_string()) : boost::json::serialize(v);
  }
  static std::vector<std::string> names(const OVApplicationUSDTListViewController::Networks& rows) {
    std::vector<std::string> out;
    for (const auto& n : rows) out.push_back(n->name);
    return out;
  }
};

TEST(OVApplicationUSDTListViewController, LimitsAdmitTheAmountAsExactDecimals) {
  struct Case { const char* min; const char* max; const char* amount; bool admits; };
  const Case cases[] = {
      {"20", "1000000", "20", true},           {"20", "1000000", "1000000", true},
      {"20", "1000000", "1000000.01", false},  {"20", "1000000", "19.99", false},
      {"20", "", "100", false},                {"", "abc", "0", true},
      {"0.1", "0.3", "0.30", true},            {"20", "100", "", false},
  };
  for (const Case& c : cases) {
    OVApplicationPathwayModel network;
    network.limitMinMoney = c.min;
    network.limitMaxMoney = c.max;
    EXPECT_EQ(OVApplicationUSDTListViewController::networkAdmitsAmount(network, c.amount), c.admits)
        << c.min << ".." << c.max << " " << c.amount;
  }
}

TEST_F(CryptoDeposit, NetworksSplitByTheAmountAndConfirmCreatesTheOrderForThePick) {
  auto list = networks("100");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->sections.size(), 2u);
  EXPECT_EQ(names(list->sections[0]), (std::vector<std::string>{"USDT-TRC20"}));
  EXPECT_EQ(names(list->sections[1]), (std::vector<std::string>{"USDT-ERC20", "USDT-BEP20"}));
  EXPECT_EQ(param(lastRequest("/pay/channel/sublist").at("params").as_object(), "channelId"), "103");
  EXPECT_FALSE(list->nextButton()->isEnabled()) << "Confirm waits for a pick";
  window_->layoutIfNeeded();
  auto unavailable = list->tableView()->cellForRowAtIndexPath({1, 0});
  ASSERT_TRUE(std::dynamic_pointer_cast<OVApplicationUSDTUnAvaiableListTableViewCell>(unavailable));
  EXPECT_FALSE(unavailable->isUserInteractionEnabled());
  EXPECT_FALSE(list->tableView()->delegate()->willSelectRowAtIndexPath(*list->tableView(), {1, 0}));
  shot("crypto-networks.png");

  list->tableView()->selectRowAtIndexPath(ui::IndexPath{0, 0}, false);
  list->didSelectRowAtIndexPath(*list->tableView(), {0, 0});
  EXPECT_TRUE(list->nextButton()->isEnabled());
  shot("crypto-networks-picked.png");

  // A refused order keeps the pick, and Confirm works again.
  control().fault({{"path", "/pay/digital/currency/order"}, {"code", 400}, {"msg", "Try later"}});
  list->p_onConfirmAction();
  waitFor([&] { return !control().requests("/pay/digital/currency/order").empty(); });
  settle();
  EXPECT_EQ(nav_->topViewController(), list);
  EXPECT_TRUE(list->selectChannel);
  control().clearFaults();

  list->p_onConfirmAction();
  auto details = pushed<OVApplicationUSDTRechargeInfoViewController>();
  ASSERT_TRUE(details);
  EXPECT_FALSE(details->isFromRecord);
  EXPECT_GT(details->remitId, 0);
  const auto sent = lastRequest("/pay/digital/currency/order").at("params").as_object();
  EXPECT_EQ(sent.begin()->key(), "accountId") << "the trading account goes first";
  EXPECT_EQ(param(sent, "channelId"), "131") << "the network, not the parent channel";
  EXPECT_EQ(param(sent, "orderRecharge"), "100");
}

}  // namespace
