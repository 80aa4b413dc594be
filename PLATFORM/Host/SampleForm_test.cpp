// The sample form in the headless host: focusing the last field raises the keyboard and lifts the
// field above it; a tap outside the fields lowers it and puts the form back.
#include "Host/SampleForm.h"

#include "Host/HeadlessHost.h"
#include "Host/HostScript.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Text/KeyboardAvoidance.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TextField.h"

#include "support/FreshApplication.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

class SampleFormTest : public testsupport::FreshApplicationTest {};

ui::Rect inWindow(const ui::View& v) { return v.convertRectTo(v.bounds(), nullptr); }

TEST_F(SampleFormTest, TheFocusedLastFieldSitsAboveTheKeyboardUntilATapOutside) {
  HeadlessHost headless;
  auto sample = makeSampleForm();
  headless.show(sample.root);
  auto& form = *sample.form;
  const auto& scroll = *form.scrollView();
  const auto last = form.fields().back();
  const double barBottom = inWindow(*sample.root->navigationBar()).maxY();
  const double keyboardTop = 812 - ui::Keyboard::kHeightWithHomeIndicator;

  EXPECT_EQ(inWindow(scroll), ui::Rect(0, 0, 375, 812)) << "pinned to the screen's edges";
  EXPECT_GT(inWindow(*form.fields().front()).minY(), barBottom) << "the first field starts below the bar";
  EXPECT_GT(inWindow(*last).maxY(), keyboardTop) << "the keyboard would cover the last field";
  EXPECT_LE(inWindow(*form.signInButton()).maxY(), 812 - 34);

  headless.touches().tap(*last);
  headless.wait(0.5);
  ASSERT_TRUE(last->isFirstResponder());
  ASSERT_TRUE(ui::Keyboard::shared().isVisible());
  EXPECT_EQ(ui::Keyboard::shared().frame().minY(), keyboardTop);
  EXPECT_EQ(scroll.adjustedContentInset().bottom, ui::Keyboard::kHeightWithHomeIndicator);
  EXPECT_NEAR(inWindow(*last).maxY(), keyboardTop - ui::KeyboardAvoidance::kMargin, 0.5);
  EXPECT_GT(inWindow(*last).minY(), barBottom) << "and below the bar";
  EXPECT_TRUE(headless.renderToPng((std::filesystem::temp_directory_path() / "vuvuz_sample_form_keyboard.png").string()));

  headless.touches().tap({187, 30});
  headless.wait(0.5);
  EXPECT_FALSE(last->isFirstResponder());
  EXPECT_FALSE(ui::Keyboard::shared().isVisible());
  EXPECT_EQ(scroll.contentOffset().y, -barBottom);
  EXPECT_EQ(scroll.adjustedContentInset(), (ui::EdgeInsets{barBottom, 0, 34, 0}));
}

// A script's shot is the phone's screen: while a field has the keyboard up, the keyboard's keys
// show over the form's foot, and they are gone once it is down. A custom input view (a keypad, an
// expression keyboard) is a view in the window: it shows where the keys would, with no keys over it.
TEST_F(SampleFormTest, AScriptsShotShowsTheKeyboardWhileItIsUp) {
  // The keyboard's panel between two keys of its bottom row, at two pixels a point.
  const int x = 2 * 91, y = 2 * int(812 - ui::Keyboard::kHeightWithHomeIndicator + 8 + 3 * 54 + 10);
  const std::uint32_t panel = 0xD1D7DE, keypad = 0x2040C0;
  struct Case {
    const char* what;
    bool customInput;
    std::uint32_t shownWhileUp;
  } cases[] = {{"the device's keys", false, panel}, {"a custom input view", true, keypad}};
  for (const auto& c : cases) {
    HeadlessHost headless;
    auto sample = makeSampleForm();
    headless.show(sample.root);
    testsupport::TemporaryFolder folder;
    ScriptRunner runner(headless, folder.path());
    const auto last = sample.form->fields().back();
    if (c.customInput) {
      auto pad = std::make_shared<ui::View>(ui::Rect{0, 0, 375, ui::Keyboard::kHeightWithHomeIndicator});
      pad->setBackgroundColor(ui::Color::rgb255(0x20, 0x40, 0xC0));
      last->setInputView(pad);
    }
    headless.touches().tap(*last);
    headless.wait(0.5);
    ASSERT_TRUE(ui::Keyboard::shared().isVisible()) << c.what;
    const auto parsed = parseHostScript("shot up.png\ntap 187 30\nwait 0.5\nshot down.png\n");
    ASSERT_FALSE(parsed.error);
    const auto error = runner.run(parsed.steps);
    ASSERT_FALSE(error) << error->describe();
    ASSERT_FALSE(ui::Keyboard::shared().isVisible()) << c.what;
    const auto up = ui::Image::fromFile((folder.path() / "up.png").string());
    const auto down = ui::Image::fromFile((folder.path() / "down.png").string());
    ASSERT_TRUE(up && down) << c.what;
    EXPECT_EQ(up->pixel(x, y) & 0xFFFFFF, c.shownWhileUp) << c.what << std::hex << " " << up->pixel(x, y);
    for (std::uint32_t gone : {panel, keypad})
      EXPECT_NE(down->pixel(x, y) & 0xFFFFFF, gone) << c.what << std::hex << " " << down->pixel(x, y);
  }
}

}  // namespace
}  // namespace host
