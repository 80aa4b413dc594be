#include "COMMON/POPUP/OVInputAlertPopup.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PopupTesting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class OVInputAlertPopupTest : public testsupport::PopupTest {
 protected:
  OVInputAlertPopupTest() { OVSetLocalizedStringsStandIn({{"Btn_Cancel", "Cancel"}, {"Btn_Confirm", "Confirm"}}); }

  std::shared_ptr<OVInputAlertPopup> showPopup() {
    auto popup = OVInputAlertPopup::viewWithTitle("Remark", "Old name", "Enter a remark", [this](const std::string& t) {
      received.push_back(t);
      shownDuringBlock = presenter() != nullptr;
    });
    popup->ov_showAlertPopupOn(root);
    finish();
    return popup;
  }

  std::vector<std::string> received;
  std::optional<bool> shownDuringBlock;
};

TEST_F(OVInputAlertPopupTest, IsBuiltToItsFixedGeometry) {
  auto popup = OVInputAlertPopup::viewWithTitle("A title much longer than the popup is wide, cut to one line", "x", "p", nullptr);
  const double w = 375 - 60;
  const double separator = OVApplicationThemeManager::sharedManager().separatorHeight;
  EXPECT_DOUBLE_EQ(popup->frame().width(), w);
  EXPECT_DOUBLE_EQ(popup->frame().height(), 25 + 25 + 12 + 44 + 25 + separator + 50);
  EXPECT_EQ(popup->titleLabel->numberOfLines(), 1);
  EXPECT_EQ(popup->titleLabel->frame(), (ui::Rect{{25, 25}, {w - 50, 25}}));
  EXPECT_EQ(popup->textFieldContainer->frame(), (ui::Rect{{25, 62}, {w - 50, 44}}));
  EXPECT_EQ(popup->textField->text(), "x");
  EXPECT_EQ(popup->textField->placeholder(), "p");
  EXPECT_EQ(popup->clearArea->frame().size, (ui::Size{34, 44}));
  EXPECT_EQ(popup->cancelButton->currentTitle(), "Cancel");
  EXPECT_EQ(popup->confirmButton->frame(), (ui::Rect{{w / 2, 25 + 25 + 12 + 44 + 25 + separator}, {w / 2, 50}}));
}

TEST_F(OVInputAlertPopupTest, ConfirmPassesTheTextAfterTheDismissal) {
  auto popup = showPopup();
  tap(*popup->clearArea);
  EXPECT_EQ(popup->textField->text(), "");
  EXPECT_TRUE(presenter()) << "clearing keeps the popup open";
  EXPECT_TRUE(received.empty());
  tap(*popup->confirmButton);
  EXPECT_EQ(received, std::vector<std::string>{""});
  EXPECT_EQ(shownDuringBlock, false);
}

TEST_F(OVInputAlertPopupTest, CancelAndBackgroundTapNeverConfirm) {
  auto popup = showPopup();
  tap(*popup->cancelButton);
  EXPECT_FALSE(presenter());
  showPopup();
  tapBackground();
  EXPECT_FALSE(presenter());
  EXPECT_TRUE(received.empty());
}

}  // namespace
