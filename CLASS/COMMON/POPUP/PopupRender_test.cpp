// Each popup drawn on the window over a plain screen, written as a PNG for a person to look at;
// the test checks what a glance would: the dimmed screen around the popup and its own background.

#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/TOAST/OVApplicationCommonToastView.h"
#include "CATEGORY/UIImage+ColorAtPixel.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/PopupTesting.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Where a picture goes: the folder in VUVUZ_RENDER_DIR, else the test's temporary folder.
class PopupRender : public testsupport::PopupTest {
 protected:
  PopupRender() {
    OVSetLocalizedStringsStandIn({{"Btn_Cancel", "Cancel"}, {"Btn_Confirm", "Confirm"}, {"Btn_IKnow", "Got it"}});
    root->view()->setBackgroundColor(ui::Color::whiteColor());
  }
  ~PopupRender() override { OVSetLocalizedStringsStandIn({}); }
  // Shows the popup, renders the window and checks the corner is dimmed and `inside` is not.
  void render(const std::string& name, const std::shared_ptr<OVBasePopup>& popup, bool sheet, ui::Point inside) {
    SCOPED_TRACE(name);
    if (sheet) {
      popup->ov_showSheetPopupOn(root);
    } else {
      popup->ov_showAlertPopupOn(root);
    }
    finish();
    window->layoutIfNeeded();
    ASSERT_TRUE(ui::renderViewToPng(*window, renderPath(name + ".png").string(), 1));
    auto image = ui::renderView(*window, 1);
    const auto corner = colorAtPixel(*image, {2, 2});
    ASSERT_TRUE(corner);
    EXPECT_LT(corner->red, 0.7) << "the screen behind is dimmed";
    const auto own = colorAtPixel(*image, inside);
    ASSERT_TRUE(own);
    EXPECT_GT(own->red, 0.9) << "the popup's own light background";
    popup->ov_dismissPopup();
    finish();
  }
};

TEST_F(PopupRender, EveryPopupDrawsOverADimmedScreen) {
  render("alert", OVPopup::viewWithTitle("Insufficient funds", "Your free margin is below the margin this order needs.",
                                         std::string("free margin"), 1,
                                         {ZUDAlertAction::actionWithTitle("Cancel", 0, nullptr),
                                          ZUDAlertAction::actionWithTitle("Deposit", 1, nullptr)}),
         false, {40, 406});
  render("alert-stacked",
         OVPopup::viewWithTitle(std::nullopt, "Three choices stack, the primary ones first.",
                                {ZUDAlertAction::actionWithTitle("Later", 0, nullptr),
                                 ZUDAlertAction::actionWithTitle("Deposit", 1, nullptr),
                                 ZUDAlertAction::actionWithTitle("Open a live account", 1, nullptr)}),
         false, {40, 406});
  render("input-alert", OVInputAlertPopup::viewWithTitle("Remark", "Anna", "Enter a remark", nullptr), false, {40, 406});
  render("bottom-sheet",
         OVBottomSheetPopup::viewWithTitle(
             "More", {OVBottomSheetPopupModel::modelWithTitle("Share", nullptr),
                      OVApplicationBottomSheetSwitchModel::modelWithTitle("Floating window", true, nullptr),
                      OVApplicationBottomSheetSelectModel::modelWithTitle("Forex", true, nullptr)}),
         true, {370, 812 - 40});
  render("grey-bar-sheet",
         OVBottomSheetPopup::viewWithShowTopGray(
             true, {OVApplicationBottomSheetImageModel::modelWithTitle("Copy", nullptr, nullptr),
                    OVApplicationBottomSheetImageModel::modelWithTitle("Delete", nullptr, nullptr)}),
         true, {370, 812 - 40});
  render("text-sheet",
         OVApplicationCommonTextSheetView::viewWithTitle(
             "Margin level", "The margin level is equity divided by the used margin. Below the stop-out level, "
                             "positions are closed from the largest loss on."),
         true, {10, 812 - 20});
}

TEST_F(PopupRender, ToastDrawsOnTheWindow) {
  auto toast = OVApplicationCommonToastView::viewWithTitle("Position opened", "EURUSD\nBuy 0.01 lots,Price 1.1", nullptr);
  toast->show();
  advance(0.5);
  window->layoutIfNeeded();
  ASSERT_TRUE(ui::renderViewToPng(*window, renderPath("toast.png").string(), 1));
  EXPECT_GT(toast->frame().minY(), 0);
}

}  // namespace
