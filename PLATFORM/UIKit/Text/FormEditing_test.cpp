// A form's fields and the keyboard: the focused field scrolls above the keyboard and back, the
// return key walks the fields in reading order, and a tap outside the fields ends editing.
#include "UIKit/Text/FormEditing.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Text/KeyboardAvoidance.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TextField.h"
#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

Rect inWindow(const View& v) { return v.convertRectTo(v.bounds(), nullptr); }

// Five fields 120 points apart in a scroll view that fills a screen under a translucent bar.
class FormScreen : public ViewController {
 public:
  void viewDidLoad() override {
    scroll = std::make_shared<ScrollView>(view()->bounds());
    view()->addSubview(scroll);
    for (int i = 0; i < 5; ++i) {
      fields.push_back(std::make_shared<TextField>(Rect(20, 20 + 120 * i, 335, 44)));
      scroll->addSubview(fields.back());
    }
    scroll->setContentSize({375, 640});
    form = FormEditing::install(view());
  }
  std::shared_ptr<ScrollView> scroll;
  std::vector<std::shared_ptr<TextField>> fields;
  std::shared_ptr<FormEditing> form;
};

class RefusesReturn : public TextFieldDelegate {
 public:
  bool textFieldShouldReturn(TextField&) override { return false; }
};

class FormEditingTest : public testsupport::ControllerTest {
 protected:
  FormEditingTest() {
    show(std::make_shared<NavigationController>(screen));
    window->layoutIfNeeded();
  }
  ~FormEditingTest() override { window->endEditing(true); }

  std::shared_ptr<FormScreen> screen = std::make_shared<FormScreen>();
  testsupport::TouchDriver finger{window->touchDispatcher(), clock()};
};

TEST_F(FormEditingTest, TheFocusedFieldScrollsAboveTheKeyboardAndBackWhenItHides) {
  ScrollView& scroll = *screen->scroll;
  auto last = screen->fields.back();
  ASSERT_EQ(scroll.contentOffset().y, -88);
  const double keyboardTop = 812 - Keyboard::kHeightWithHomeIndicator;
  ASSERT_GT(inWindow(*last).maxY(), keyboardTop);

  finger.tap(*last);
  advance(1);
  ASSERT_TRUE(last->isFirstResponder());
  EXPECT_EQ(scroll.keyboardOverlap(), Keyboard::kHeightWithHomeIndicator);
  EXPECT_EQ(scroll.adjustedContentInset(), (EdgeInsets{88, 0, 291, 0})) << "the keyboard covers the home indicator";
  EXPECT_EQ(inWindow(*last).maxY(), keyboardTop - KeyboardAvoidance::kMargin);

  window->endEditing(true);
  advance(1);
  EXPECT_EQ(scroll.keyboardOverlap(), 0);
  EXPECT_EQ(scroll.contentOffset().y, -88);
  EXPECT_EQ(scroll.adjustedContentInset().bottom, 34);
}

TEST_F(FormEditingTest, ReturnWalksTheFieldsInReadingOrderAndEndsOnTheLast) {
  auto& f = screen->fields;
  // A field beside the second one on its line, and two that cannot take focus now.
  auto beside = std::make_shared<TextField>(Rect(200, 140, 155, 44));
  screen->scroll->addSubview(beside);
  f[1]->setFrame({20, 140, 160, 44});
  f[2]->setHidden(true);
  f[3]->setEnabled(false);
  EXPECT_EQ(screen->form->fields(), (std::vector<ViewPtr>{f[0], f[1], beside, f[4]}));

  f[0]->becomeFirstResponder();
  f[0]->returnKey();
  EXPECT_TRUE(f[1]->isFirstResponder());
  f[1]->returnKey();
  EXPECT_TRUE(beside->isFirstResponder());
  beside->returnKey();
  EXPECT_TRUE(f[4]->isFirstResponder());
  advance(1);
  EXPECT_LE(inWindow(*f[4]).maxY(), 812 - Keyboard::kHeightWithHomeIndicator) << "the next field is brought into sight";
  f[4]->returnKey();
  EXPECT_EQ(FirstResponder::inTreeOf(*window), nullptr);
  EXPECT_FALSE(Keyboard::shared().isVisible());

  // A screen that submits on the last return keeps it editing; a delegate that refuses keeps any.
  screen->form->setEndsEditingOnLastReturn(false);
  f[4]->becomeFirstResponder();
  f[4]->returnKey();
  EXPECT_TRUE(f[4]->isFirstResponder());
  auto refuses = std::make_shared<RefusesReturn>();
  f[0]->setDelegate(refuses);
  f[0]->becomeFirstResponder();
  f[0]->returnKey();
  EXPECT_TRUE(f[0]->isFirstResponder());
}

TEST_F(FormEditingTest, ATapOutsideTheFieldsEndsEditingAndATapOnAFieldMovesToIt) {
  auto& f = screen->fields;
  finger.tap(*f[0]);
  ASSERT_TRUE(f[0]->isFirstResponder());
  finger.tap(*f[1]);
  EXPECT_TRUE(f[1]->isFirstResponder()) << "another field takes the focus";
  finger.tap({187, inWindow(*f[1]).maxY() + 30});
  EXPECT_EQ(FirstResponder::inTreeOf(*window), nullptr);
  advance(1);
  EXPECT_FALSE(Keyboard::shared().isVisible());
}

TEST_F(FormEditingTest, ANestedFormKeepsItsOwnFields) {
  auto inner = std::make_shared<View>(Rect(0, 400, 375, 200));
  auto a = std::make_shared<TextField>(Rect(20, 10, 335, 44)), b = std::make_shared<TextField>(Rect(20, 80, 335, 44));
  inner->addSubview(a);
  inner->addSubview(b);
  screen->scroll->addSubview(inner);
  auto innerForm = FormEditing::install(inner);
  EXPECT_EQ(FormEditing::install(inner), innerForm) << "installed once";
  EXPECT_EQ(innerForm->fields(), (std::vector<ViewPtr>{a, b}));
  EXPECT_EQ(screen->form->fields().size(), 5u);
  b->becomeFirstResponder();
  b->returnKey();
  EXPECT_FALSE(b->isFirstResponder()) << "the inner form's last field ends editing";
  EXPECT_EQ(FirstResponder::inTreeOf(*window), nullptr);
}

}  // namespace
}  // namespace ui
