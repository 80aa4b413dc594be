// The analysis row, the category chips and the subscription popup as a person sees them.
#include "HOME/ML/OVHomeAnalyze.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "HOME/VW/OVAnalyzeCell.h"
#include "HOME/VW/OVAnalyzeFilterCell.h"
#include "HOME/VW/OVAnalyzeHeader.h"
#include "HOME/VW/OVAnalyzeSubscribeAlert.h"

#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/ColorContrast.h"
#include "support/ManualClock.h"
#include "support/PopupTesting.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"Home_Market_Analysize_Bullish", "Bullish"},
    {"Home_Market_Analysize_Bearish", "Bearish"},
    {"Home_Market_Analysize_Subscribe", "Subscribe"},
    {"Home_Market_Analysize_Subscribed", "Subscribed"},
    {"Market_Analysize_Subscribe_Tip", "Every analysis of %@."},
    {"Market_Analysize_Subscribe_Mail_Tip", "Bind an e-mail."},
    {"Market_Analysize_Subscribe_Success", "Subscribed"},
    {"Market_Analysize_Subscribe_Bind_Mail", "Bind"},
    {"Market_Analysize_Subscribe_Give_Up", "Not now"},
    {"Market_Analysize_Push_Close_Tip", "Pushes are off."},
    {"Btn_Confirm", "OK"},
    {"Deal_Warning_Open", "Switch on"},
};

std::shared_ptr<OVHomeAnalyze> post(std::string direction, std::int64_t support = 0, bool liked = false) {
  auto p = std::make_shared<OVHomeAnalyze>();
  p->name = "XAUUSD";
  p->predictDirection = std::move(direction);
  p->createTime = "1700000000000";
  p->content = "Gold holds above its support.";
  p->support = support;
  p->supportFlag = liked;
  p->pageviews = 42;
  return p;
}

std::shared_ptr<OVMarketsCategoryModel> category(std::string code, std::string name) {
  auto c = std::make_shared<OVMarketsCategoryModel>();
  c->categoryCode = std::move(code);
  c->categoryName = std::move(name);
  return c;
}

class AnalyzeRow : public testsupport::ManualClockTest {
 protected:
  AnalyzeRow() {
    ui::Screen::setMainScreen({});
    OVSetLocalizedStringsStandIn({kTexts.begin(), kTexts.end()});
  }
  ~AnalyzeRow() override { OVSetLocalizedStringsStandIn({}); }

  std::shared_ptr<OVAnalyzeCell> cell(const std::shared_ptr<OVHomeAnalyze>& model) {
    auto c = ui::ReusableView::create<OVAnalyzeCell>(ui::TableViewCellStyle::Default, OVAnalyzeCell::cellID());
    c->setModel(model);
    c->setFrame(ui::Rect{{0, 0}, {375, 160}});
    window->addSubview(c);
    window->layoutIfNeeded();
    return c;
  }
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
};

TEST_F(AnalyzeRow, OnlyUpIsBullish) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const struct {
    const char* direction;
    const char* tag;
    bool rise;
  } cases[] = {{"UP", "Bullish", true}, {"DOWN", "Bearish", false}, {"", "Bearish", false}, {"up", "Bearish", false}};
  for (const auto& c : cases) {
    auto row = cell(post(c.direction));
    const ui::Color tone = c.rise ? theme.increasePriceColor : theme.decreasePriceColor;
    EXPECT_EQ(row->typeL->text(), c.tag) << c.direction;
    EXPECT_EQ(row->typeL->textColor(), OVApplicationThemeManager::textToneOn(tone, tone.withAlpha(0.1))) << c.direction;
    EXPECT_EQ(row->typeL->backgroundColor(), tone.withAlpha(0.1)) << c.direction;
  }
}

TEST_F(AnalyzeRow, ShowsTitleTimeTextAndCountsInTheDevicesTimeZone) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  auto row = cell(post("UP", 5));
  EXPECT_EQ(row->titleL->text(), "XAUUSD");
  EXPECT_EQ(row->timeL->text(), "11/14, 10:13\u00a0PM");
  EXPECT_EQ(row->contentL->text(), "Gold holds above its support.");
  EXPECT_EQ(row->likeB->currentTitle(), "5");
  EXPECT_EQ(row->seeB->currentTitle(), "42");
  EXPECT_FALSE(row->seeB->isSelected());

  auto bare = post("UP");
  bare->content.clear();
  bare->createTime = "soon";
  row->setModel(bare);
  EXPECT_EQ(row->contentL->text(), "");
  EXPECT_EQ(row->timeL->text(), "") << "a time that is no number shows nothing, not 1970";
}

TEST_F(AnalyzeRow, TheSubscribeCapsuleFollowsTheSubscription) {
  auto subscribed = post("UP");
  subscribed->subscribeStatus = "ENABLE";
  auto row = cell(subscribed);
  EXPECT_FALSE(row->subscribeB->isSelected());
  EXPECT_EQ(row->subscribeB->currentTitle(), "Subscribed");
  for (const char* capsule : {"ECF0FA", "F6F8FA"})
    EXPECT_GE(ui::contrastRatio(row->subscribeB->titleColorForState(ui::ControlStateNormal), ui::Color::hexOr(capsule, {})),
              ui::kTextContrast)
        << "the grey title reads on the capsule " << capsule;
  EXPECT_EQ(row->subscribeContainer->backgroundColor(), ui::Color::hexOr("ECF0FA", {}));

  row->setModel(post("UP"));
  EXPECT_TRUE(row->subscribeB->isSelected());
  EXPECT_EQ(row->subscribeB->currentTitle(), "Subscribe");
  EXPECT_EQ(row->subscribeContainer->backgroundColor(), ui::Color::hexOr("F6F8FA", {}));

  int taps = 0;
  row->setSubscribeBlock([&] { ++taps; });
  testsupport::TouchDriver finger(window->touchDispatcher(), clock());
  finger.tap(*row->subscribeB);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(row->subscribeB->isSelected()) << "the host, not the row, changes the subscription";
}

TEST_F(AnalyzeRow, ALikeMovesTheCountOnlyWhenTheHostAccepts) {
  auto model = post("UP", 0);
  auto row = cell(model);
  std::optional<bool> answer;
  row->setLikeBlock([&](OVAnalyzeCell::LikeCompletion done) {
    if (answer) done(*answer);
  });
  testsupport::TouchDriver finger(window->touchDispatcher(), clock());
  const struct {
    std::optional<bool> answer;
    const char* caption;
    bool selected;
  } steps[] = {{true, "1", true}, {false, "1", true}, {std::nullopt, "1", true}, {true, "0", false}};
  for (const auto& s : steps) {
    answer = s.answer;
    finger.tap(*row->likeB);
    EXPECT_EQ(row->likeB->titleForState(ui::ControlStateNormal), s.caption);
    EXPECT_EQ(row->likeB->titleForState(ui::ControlStateSelected), s.caption);
    EXPECT_EQ(row->likeB->isSelected(), s.selected);
  }
  EXPECT_EQ(model->support, 0) << "the row leaves the record to its host";
  EXPECT_FALSE(model->supportFlag);
  finger.tap(*row->seeB);  // the view count does nothing
  EXPECT_EQ(row->seeB->currentTitle(), "42");
}

TEST_F(AnalyzeRow, TheRowGrowsWithItsText) {
  auto row = cell(post("UP"));
  const double one = row->heightThatFits(375);
  auto longer = post("UP");
  longer->content = std::string(600, 'x');
  row->setModel(longer);
  EXPECT_GT(row->heightThatFits(375), one + 40);
}

// Chips ---

class AnalyzeChips : public AnalyzeRow {
 protected:
  std::shared_ptr<OVAnalyzeHeader> bar(int64_t select = 0) {
    auto header = OVAnalyzeHeader::init();
    header->setSelectIndex(select);
    header->setFilterBlock([this](const std::string& code) { told.push_back(code); });
    header->setDatas({category("", "All"), category("FX", "Forex"), category("METAL", "Metals"),
                      category("IDX", "Indices"), category("OIL", "Energy")});
    window->addSubview(header);
    window->layoutIfNeeded();
    header->collection->layoutIfNeeded();
    return header;
  }
  std::vector<bool> flags(OVAnalyzeHeader& header) {
    header.collection->layoutIfNeeded();
    std::vector<bool> out;
    for (int64_t i = 0; i < 5; ++i) {
      auto chip = std::dynamic_pointer_cast<OVAnalyzeFilterCell>(header.collection->cellForItemAtIndexPath({0, i}));
      out.push_back(chip && chip->selectFlag());
    }
    return out;
  }
  std::vector<std::string> told;
};

TEST_F(AnalyzeChips, ASelectIndexSetBeforeTheDataSelectsWithoutACallback) {
  auto header = bar(2);
  EXPECT_EQ(flags(*header), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(header->frame().size, (ui::Size{375, 74}));

  auto beyond = bar(9);
  EXPECT_EQ(flags(*beyond), (std::vector<bool>(5, false)));
}

TEST_F(AnalyzeChips, EveryTapTellsTheHostEvenOnTheSelectedChip) {
  auto header = bar();
  header->p_selectChip(1);
  header->p_selectChip(1);
  header->p_selectChip(0);
  EXPECT_EQ(told, (std::vector<std::string>{"FX", "FX", ""}));
  EXPECT_EQ(flags(*header), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(AnalyzeChips, AChipIsItsNamePlus31WideAndLooksSelectedInTheTitleColour) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto shortName = category("A", "FX");
  auto longName = category("B", "Precious metals and energies");
  const double shortW = OVAnalyzeFilterCell::itemSizeWithModel(shortName.get()).width;
  const double longW = OVAnalyzeFilterCell::itemSizeWithModel(longName.get()).width;
  EXPECT_GT(longW, shortW + 100);
  EXPECT_EQ(OVAnalyzeFilterCell::itemSizeWithModel(longName.get()).height, 24);

  auto header = bar(1);
  auto chip = std::dynamic_pointer_cast<OVAnalyzeFilterCell>(header->collection->cellForItemAtIndexPath({0, 1}));
  ASSERT_TRUE(chip);
  EXPECT_EQ(chip->textL->text(), "Forex");
  EXPECT_EQ(chip->textL->textColor(), ui::Color::whiteColor());
  EXPECT_EQ(chip->contentView()->backgroundColor(), theme.titleColor);
  chip->setSelectFlag(false);
  EXPECT_EQ(chip->textL->textColor(), theme.subTitleColor_new);
  EXPECT_EQ(chip->contentView()->backgroundColor(), theme.backgroundColor_new);
}

// Chips that run past the strip's edge: the selected one is brought whole into view, whether it
// was selected before the strip showed or by a tap, and it is the strip's selection.
TEST_F(AnalyzeChips, TheSelectedChipStandsWholeInTheStripWhenShownOrTapped) {
  const struct {
    const char* name;
    int64_t before, tapped;  // tapped -1: none
  } cases[] = {{"selected before it showed", 5, -1}, {"tapped", 0, 5}, {"tapped back to the first", 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto header = OVAnalyzeHeader::init();
    header->setSelectIndex(c.before);
    header->setDatas({category("", "All"), category("FX", "Foreign exchange"), category("METAL", "Precious metals"),
                      category("IDX", "Stock indices"), category("OIL", "Energies and oil"),
                      category("CRYPTO", "Cryptocurrencies")});
    window->addSubview(header);
    window->layoutIfNeeded();
    if (c.tapped >= 0) header->p_selectChip(c.tapped);
    advance(1);
    window->layoutIfNeeded();
    const int64_t chosen = c.tapped >= 0 ? c.tapped : c.before;
    auto& strip = *header->collection;
    ASSERT_GT(strip.contentSize().width, strip.bounds().width()) << "the chips fit: nothing to show";
    const ui::Rect chip = strip.layoutAttributesForItemAtIndexPath({0, chosen})->frame;
    EXPECT_GE(chip.minX(), strip.contentOffset().x);
    EXPECT_LE(chip.maxX(), strip.contentOffset().x + strip.bounds().width());
    EXPECT_EQ(strip.indexPathsForSelectedItems(), (std::vector<ui::IndexPath>{{0, chosen}}));
    header->removeFromSuperview();
  }
}

TEST_F(AnalyzeChips, NoCategoriesLeaveAnEmptyPanel) {
  auto header = OVAnalyzeHeader::init();
  header->setFilterBlock([this](const std::string& code) { told.push_back(code); });
  header->p_selectChip(0);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(header->collection->numberOfItemsInSection(0), 0);
}

// Popup ---

class AnalyzePopup : public testsupport::PopupTest {
 protected:
  AnalyzePopup() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVSetLocalizedStringsStandIn({kTexts.begin(), kTexts.end()});
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSwitchManager::resetForTesting();
  }
  ~AnalyzePopup() override {
    OVSwitchManager::resetForTesting();
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSetLocalizedStringsStandIn({});
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  void userWithEmail(std::string email) {
    auto user = std::make_shared<OVCustomerModel>();
    user->email = std::move(email);
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
  std::shared_ptr<OVAnalyzeSubscribeAlert> shown() {
    auto alert = OVAnalyzeSubscribeAlert::initWithSymbolCode("XAUUSD");
    alert->ov_showAlertPopupOn(root);
    finish();
    return alert;
  }
  std::vector<std::string> captions(const OVAnalyzeSubscribeAlert& alert) {
    std::vector<std::string> out;
    for (const auto& b : alert.buttons) out.push_back(b->currentTitle().value_or(""));
    return out;
  }
  bool offerShown() { return !testsupport::listedPopups<OVPopup>().empty(); }
};

TEST_F(AnalyzePopup, TheButtonsAndHintFollowTheUsersEmail) {
  const struct {
    const char* email;
    std::vector<std::string> buttons;
    bool hint;
  } cases[] = {{"a@b.invalid", {"OK"}, false}, {"", {"Bind", "Not now"}, true}};
  for (const auto& c : cases) {
    userWithEmail(c.email);
    auto alert = OVAnalyzeSubscribeAlert::initWithSymbolCode("XAUUSD");
    EXPECT_EQ(captions(*alert), c.buttons) << c.email;
    const std::string text = alert->contentL->text();
    EXPECT_EQ(text.rfind("Every analysis of XAUUSD.", 0), 0u) << text;
    EXPECT_EQ(text.find("Bind an e-mail.") != std::string::npos, c.hint) << c.email;
    EXPECT_DOUBLE_EQ(alert->frame().width(), 282);
    EXPECT_DOUBLE_EQ(alert->buttons.back()->frame().maxY() + 5, alert->frame().height());
  }
}

TEST_F(AnalyzePopup, GivingUpWithThePushesOffOffersToSwitchThemOn) {
  userWithEmail("");
  auto alert = shown();
  tap(*alert->buttons.back());
  finish();
  EXPECT_TRUE(offerShown());
}

TEST_F(AnalyzePopup, ATapOutsideWithThePushesOffOffersToSwitchThemOn) {
  userWithEmail("");
  shown();
  tapBackground();
  finish();
  EXPECT_TRUE(offerShown());
}

TEST_F(AnalyzePopup, BindingOpensTheEmailScreenWithoutAnOffer) {
  userWithEmail("");
  auto nav = std::make_shared<ui::NavigationController>(root);
  show(nav);
  auto alert = shown();
  tap(*alert->buttons.front());
  finish();
  auto mail = std::dynamic_pointer_cast<OVApplicationEmailEditController>(nav->topViewController());
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->location(), 3);
  EXPECT_TRUE(mail->hidesBottomBarWhenPushed());
  EXPECT_FALSE(offerShown());
}

TEST_F(AnalyzePopup, OpeningWithoutASwitchListEndsTheLoadingAtOnce) {
  userWithEmail("a@b.invalid");
  auto alert = shown();
  tap(*alert->buttons.front());
  auto offers = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(offers.size(), 1u);
  ASSERT_EQ(offers.front()->actions().size(), 2u);
  ASSERT_EQ(OVSwitchManager::modelForType(OVAnalyzeSubscribeAlert::kAnalysisPushSwitch), nullptr);
  for (const auto& action : offers.front()->actions())
    if (action->title() == OVLocalizedString("Deal_Warning_Open")) action->press();
  settle();
  auto hud = ui::ProgressHUD::forView(*root->view());
  EXPECT_FALSE(hud && hud->mode() == ui::ProgressHUD::Mode::Indeterminate && !hud->isHidingScheduled());
}

}  // namespace
