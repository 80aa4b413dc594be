// The feedback form's slots, picker, description cut and local refusal; the sends against the
// back end are in the integration tests.
#include "USER/ME/VW/OVApplicationFeedbackView.h"

#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "USER/ME/VC/OVApplicationFeedbackController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class FeedbackFormTest : public testsupport::ControllerTest {
 protected:
  FeedbackFormTest() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVSetLocalizedStringsStandIn({{"_", "_"}});
    photos::HeadlessPhotoPicker::reset();
    screen = std::make_shared<OVApplicationFeedbackController>();
    show(screen);
    form = screen->feedbackView;
    form->layoutIfNeeded();
  }
  ~FeedbackFormTest() override {
    photos::HeadlessPhotoPicker::reset();
    OVSetLocalizedStringsStandIn({});
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }

  std::shared_ptr<OVApplicationFeedbackImageCell> slot(int64_t n) {
    form->collection->layoutIfNeeded();
    return std::dynamic_pointer_cast<OVApplicationFeedbackImageCell>(
        form->collection->cellForItemAtIndexPath(ui::IndexPath::forRow(n, 0)));
  }
  // What each slot shows: "picture" (with the delete sign), "add" or "blank".
  std::vector<std::string> slots() {
    std::vector<std::string> shown;
    for (int64_t n = 0; n < 3; ++n) {
      auto cell = slot(n);
      const bool picture = cell->imageView->image() != nullptr;
      EXPECT_EQ(picture, !cell->deleteBtn->isHidden()) << n;
      shown.push_back(picture ? "picture" : cell->addImageView->isHidden() ? "blank" : "add");
    }
    return shown;
  }
  ui::ImagePtr picture(uint32_t argb) { return testsupport::solidImage(4, 4, argb); }
  std::filesystem::path pictureFile(const std::string& name, uint32_t argb) {
    const auto file = dataRoot.path() / name;
    EXPECT_TRUE(picture(argb)->writePng(file.string()));
    return file;
  }
  void tapSlot(int64_t n) { form->didSelectItemAtIndexPath(*form->collection, ui::IndexPath::forRow(n, 0)); }
  // An edit as the keyboard makes it: the text view's delegate hears it.
  void typeDescription(const std::string& text) {
    form->textView->setText("");
    form->textView->insertText(text);
  }

  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<OVApplicationFeedbackController> screen;
  std::shared_ptr<OVApplicationFeedbackView> form;
};

TEST_F(FeedbackFormTest, SlotsShowPicturesThenTheAddSignThenBlanks) {
  using V = std::vector<std::string>;
  EXPECT_EQ(slots(), (V{"add", "blank", "blank"}));
  form->images = {picture(0xFFFF0000)};
  form->collection->reloadData();
  EXPECT_EQ(slots(), (V{"picture", "add", "blank"}));
  form->images = {picture(0xFFFF0000), picture(0xFF00FF00), picture(0xFF0000FF)};
  form->collection->reloadData();
  EXPECT_EQ(slots(), (V{"picture", "picture", "picture"}));

  // Deleting the second moves the third up and brings the add sign back.
  const auto third = std::get<ui::ImagePtr>(form->images[2]);
  slot(1)->p_deleteAction();
  ASSERT_EQ(form->images.size(), 2u);
  EXPECT_EQ(std::get<ui::ImagePtr>(form->images[1]), third);
  EXPECT_EQ(slots(), (V{"picture", "picture", "add"}));
  EXPECT_EQ(slot(1)->imageView->image(), third);
}

TEST_F(FeedbackFormTest, OnlyTheAddSlotOpensThePickerForWhatIsLeftAndPicksAppendInOrder) {
  tapSlot(1);
  EXPECT_FALSE(photos::HeadlessPhotoPicker::lastSession()) << "a blank slot opens nothing";
  tapSlot(0);
  auto first = photos::HeadlessPhotoPicker::lastSession();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->request().maxSelectCount, 3);
  first->choose({pictureFile("a.png", 0xFFFF0000), pictureFile("b.png", 0xFF00FF00)});
  settle();
  ASSERT_EQ(form->images.size(), 2u);
  EXPECT_EQ(std::get<ui::ImagePtr>(form->images[0])->pixel(0, 0), 0xFFFF0000u);

  tapSlot(2);
  auto second = photos::HeadlessPhotoPicker::lastSession();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->request().maxSelectCount, 1);
  second->choose({pictureFile("c.png", 0xFF0000FF)});
  settle();
  ASSERT_EQ(form->images.size(), 3u);
  EXPECT_EQ(std::get<ui::ImagePtr>(form->images[2])->pixel(0, 0), 0xFF0000FFu);
  for (int64_t n = 0; n < 3; ++n) tapSlot(n);
  EXPECT_EQ(photos::HeadlessPhotoPicker::lastSession(), second) << "three pictures: no slot adds";
}

TEST_F(FeedbackFormTest, AFormLeftAfterPickingIsFreedWithItsPictures) {
  tapSlot(0);
  auto session = photos::HeadlessPhotoPicker::lastSession();
  ASSERT_TRUE(session);
  session->choose({pictureFile("a.png", 0xFFFF0000)});
  settle();
  ASSERT_EQ(form->images.size(), 1u);
  std::weak_ptr<ui::ViewController> left = screen;
  std::weak_ptr<const ui::Image> picked = std::get<ui::ImagePtr>(form->images[0]);
  window->setRootViewController(std::make_shared<ui::ViewController>());
  screen.reset();
  form.reset();
  settle();
  EXPECT_TRUE(left.expired()) << "the picker's session outlives the screen without holding it";
  EXPECT_TRUE(picked.expired());
}

TEST_F(FeedbackFormTest, DescriptionIsCutToWholeCharactersWithin800UnitsButNotWhileComposing) {
  const std::string a799(799, 'a'), a800(800, 'a');
  struct Case {
    const char* what;
    std::string typed, kept;
  };
  const Case cases[] = {
      {"801 letters", a800 + "b", a800},
      {"800 letters stay", a800, a800},
      {"a surrogate pair across 800", a799 + "\U0001F600", a799},
      {"a pair ending at 800", std::string(798, 'a') + "\U0001F600" + "b", std::string(798, 'a') + "\U0001F600"},
      {"a joined emoji across 800", std::string(797, 'a') + "\U0001F468\u200D\U0001F469", std::string(797, 'a')},
      {"a combining accent across 800", a799 + "e\u0301", a799},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    typeDescription(c.typed);
    EXPECT_EQ(form->textView->text(), c.kept);
    EXPECT_LE(ui::utf16Length(form->textView->text()), 800u);
  }

  form->textView->setText(a799);
  form->textView->setMarkedText("ni");
  EXPECT_EQ(ui::utf16Length(form->textView->text()), 801u) << "still composing";
  form->textView->unmarkText();
  EXPECT_EQ(form->textView->text(), a799 + "n");
}

TEST_F(FeedbackFormTest, SlotsAreSizedFromTheShortSide) {
  EXPECT_EQ(OVApplicationFeedbackImageCell::itemSize(), (ui::Size{112, 117}));
  EXPECT_EQ(form->collection->View::frame().height(), 117);
  EXPECT_EQ(slot(0)->frame().size, (ui::Size{112, 117}));
  EXPECT_EQ(form->frame(), (ui::Rect{{0, 0}, {375, 620}}));
  ui::ScopedMainScreen wide({{414, 896}, 3, {44, 0, 34, 0}});
  const double c = (414.0 - 84) / 3;
  EXPECT_EQ(OVApplicationFeedbackImageCell::itemSize(), (ui::Size{c + 15, c + 20}));
}

TEST_F(FeedbackFormTest, AnEmptyDescriptionIsRefusedOnTheFormButSpacesAreADescription) {
  form->p_confirmAction();
  auto hud = ui::ProgressHUD::forView(*form);
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->label()->text(), "FeedBack_Content_Empty_Tip");
  EXPECT_TRUE(form->confirmB->isUserInteractionEnabled()) << "nothing started";

  form->textView->setText("   ");
  form->p_confirmAction();
  EXPECT_FALSE(form->confirmB->isUserInteractionEnabled()) << "the send started";
}

}  // namespace
