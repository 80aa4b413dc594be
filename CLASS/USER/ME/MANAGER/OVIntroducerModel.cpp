#include "USER/ME/MANAGER/OVIntroducerModel.h"

#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "CATEGORY/NSString+Format.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

std::shared_ptr<OVIntroducerModel> introducerCard(std::uint64_t type, const char* titleKey, const char* contentKey,
                                                  const std::string& amount, const char* buttonKey,
                                                  std::function<void()> block) {
  auto card = std::make_shared<OVIntroducerModel>();
  card->type = type;
  card->title = OVLocalizedString(titleKey);
  card->content = ov_stringWithFormat(OVLocalizedString(contentKey), {amount});
  card->buttonTitle = OVLocalizedString(buttonKey);
  card->block = std::move(block);
  return card;
}

std::function<void()> introducerOpens(std::string path) {
  return [path = std::move(path)] { OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", path)); };
}

}  // namespace

std::shared_ptr<OVIntroducerModel> OVIntroducerModel::loginModelWithDemoAmount(const std::string& amount) {
  return introducerCard(kRegister, "To_Register", "Introducer_Register_Content", amount, "Register",
                        introducerOpens("/app/login/register"));
}

std::shared_ptr<OVIntroducerModel> OVIntroducerModel::openLiveModelWithBonusAmount(const std::string& amount) {
  return introducerCard(kOpenLive, "AccountList_OpenLiveTitle", "Introducer_Open_Live_Content", amount, "Btn_Open", [] {
    auto top = OVRouter::currentViewController();
    OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(
        top ? OVRouter::navigationControllerFromController(top.get()) : nullptr);
  });
}

std::shared_ptr<OVIntroducerModel> OVIntroducerModel::firstDepositModelWithBonusAmount(const std::string& amount) {
  return introducerCard(kFirstDeposit, "First_Deposit", "Introducer_First_Deposit_Content1", amount, "Capital_Deposit",
                        introducerOpens("/account/recharge"));
}

std::shared_ptr<OVIntroducerModel> OVIntroducerModel::depositModelWithBonusPercent(const std::string& percent) {
  return introducerCard(kDepositPercent, "Capital_Deposit", "Introducer_Deposit_Content", percent, "Capital_Deposit",
                        introducerOpens("/account/recharge"));
}

std::shared_ptr<OVIntroducerModel> OVIntroducerModel::activityModelWithBonus(const std::string& amount) {
  return introducerCard(kLimitedTimeDeposit, "Capital_Deposit", "Introducer_Activity_Content", amount,
                        "Capital_Deposit", introducerOpens("/account/recharge"));
}

std::shared_ptr<OVIntroducerModel> OVIntroducerModel::openPositionModel() {
  const auto& capital = OVTradeAccountManager::shardManager().capitalModel;
  const std::string amount =
      OVMarketsUtil::currencyString(capital ? std::optional<std::string_view>(capital->cashBonusBalance) : std::nullopt);
  return introducerCard(kFirstTrade, "Introducer_First_Trade_Title", "Introducer_First_Trade_Content", amount,
                        "Btn_Trade_Now", introducerOpens("/app/main?tab=quotation"));
}
