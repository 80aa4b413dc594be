// The master profile header as a person sees it: which watch button shows (none on the user's
// own profile, whose days line then sits centred alone), the figures of a master and of a user
// who lost the status, and a nil profile that keeps what is shown.
#include "FOLLOW/VW/OVMasterInfoHeaderView.h"

#include "FOLLOW/ML/OVMasterInfoModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"

#include "UIKit/ColorContrast.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVMasterInfoModel> profile(const std::string& userId) {
  auto m = std::make_shared<OVMasterInfoModel>();
  m->userId = userId;
  m->nickname = "Aiko Tanaka";
  m->master = true;
  m->masterDays = 47;
  m->lastProfitPercent = "12.34";
  m->totalProfit = "1234.5";
  m->lossProfit = "";
  m->fansCount = 120;
  m->followPeopleCount = 40;
  m->publishOrderCount = 60;
  return m;
}

// Two pictures drawn from the same file (the loader keeps no cache).
bool samePicture(const ui::ImagePtr& a, const ui::ImagePtr& b) {
  if (!a || !b || a->pixelWidth() != b->pixelWidth() || a->pixelHeight() != b->pixelHeight()) return false;
  return a->pixel(a->pixelWidth() / 2, a->pixelHeight() / 2) == b->pixel(b->pixelWidth() / 2, b->pixelHeight() / 2);
}

class MasterInfoHeader : public testsupport::ManualClockTest {
 protected:
  MasterInfoHeader() {
    ui::Screen::setMainScreen({});
    OVCustomerManager::sharedManager().reloadForTesting();
    auto user = std::make_shared<OVCustomerModel>();
    user->userId = "10001";
    OVCustomerManager::sharedManager().updateUserInfo(user);
    window->addSubview(header);
  }
  ~MasterInfoHeader() override { OVCustomerManager::sharedManager().reloadForTesting(); }

  void show(const std::shared_ptr<OVMasterInfoModel>& m) {
    header->setModel(m);
    window->layoutIfNeeded();
  }
  double daysOffset() const {
    return header->container->frame().midX() - header->card->bounds().midX();
  }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
  std::shared_ptr<OVMasterInfoHeaderView> header = OVMasterInfoHeaderView::init();
};

TEST_F(MasterInfoHeader, TheWatchButtonsFollowTheFlagAndHideOnTheUsersOwnProfile) {
  const struct {
    const char* userId;
    bool followFlag;
    bool watchShown, watchedShown;
    double offset;
  } cases[] = {{"20001", false, true, false, 0},
               {"20001", true, false, true, 0},
               {"10001", true, false, false, OVMasterInfoHeaderView::kOwnProfileOffset},
               {"10001", false, false, false, 33.75},
               {"20002", false, true, false, 0}};
  for (const auto& c : cases) {
    auto m = profile(c.userId);
    m->followFlag = c.followFlag;
    show(m);
    EXPECT_EQ(!header->watchB->isHidden(), c.watchShown) << c.userId << c.followFlag;
    EXPECT_EQ(!header->watchedB->isHidden(), c.watchedShown) << c.userId << c.followFlag;
    EXPECT_DOUBLE_EQ(daysOffset(), c.offset) << c.userId;
  }
  EXPECT_EQ(header->watchedB->currentTitle().value_or(""), OVLocalizedString("Genius_Info_Focused"));
  EXPECT_EQ(header->watchB->currentTitle().value_or(""), OVLocalizedString("Genius_Info_FocusOn"));
}

TEST_F(MasterInfoHeader, AMasterShowsHisFiguresAndAFormerMasterDashes) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto m = profile("20001");
  show(m);
  EXPECT_EQ(header->nickNameL->text(), "Aiko Tanaka");
  EXPECT_NE(header->becomeGeniusL->text().find("47"), std::string::npos);
  EXPECT_EQ(header->recentProfitL->text(), "+12.34%");
  EXPECT_EQ(header->profitAmountL->text(), "$1,234.50");
  EXPECT_EQ(header->lossAmountL->text(), "--");
  // The rise and fall figures and their captions read on the figures' panel.
  const ui::Color panel = ui::Color::hexOr("F4F7FF", theme.backgroundColor);
  for (const auto& label : {header->recentProfitL, header->profitAmountL, header->lossAmountL})
    EXPECT_GE(ui::contrastRatio(label->textColor(), panel), ui::kTextContrast) << label->text();
  EXPECT_GT(header->lossAmountL->textColor().red, header->lossAmountL->textColor().green) << "still the fall colour";
  EXPECT_TRUE(samePicture(header->statusImageV->image(), ui::Image::named("icon_genius_status_highlighted")));

  m = profile("20001");
  m->master = false;
  m->masterDays = 0;
  show(m);
  for (const auto& label : {header->recentProfitL, header->profitAmountL, header->lossAmountL}) {
    EXPECT_EQ(label->text(), "--");
    EXPECT_EQ(label->textColor(), theme.titleColor);
  }
  EXPECT_TRUE(samePicture(header->statusImageV->image(), ui::Image::named("icon_genius_status_normal")));
  EXPECT_NE(header->becomeGeniusL->text().find('0'), std::string::npos) << "the days line still shows";
  EXPECT_EQ(header->fansCountL->text(), "120");
  EXPECT_EQ(header->followersL->text(), "40");
  EXPECT_EQ(header->publishOrdersCountL->text(), "60");

  header->setModel(nullptr);
  EXPECT_EQ(header->model(), nullptr);
  EXPECT_EQ(header->fansCountL->text(), "120") << "a nil profile leaves the screen as it was";
}

TEST_F(MasterInfoHeader, TheFrameIsFixedAtTheShorterSide) {
  EXPECT_DOUBLE_EQ(header->frame().width(), 375);
  EXPECT_GE(header->frame().height(), 323);
}

}  // namespace
