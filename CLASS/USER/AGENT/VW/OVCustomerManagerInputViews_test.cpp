// The evaluation screen's two input blocks: the 200-unit text with its counter (cut after an
// input method commits, never inside a character) and the three-place photo grid with its add
// sign, delete signs, counter and the picker's limit.
#include "USER/AGENT/VW/OVCustomerManagerEvaluationView.h"
#include "USER/AGENT/VW/OVCustomerManagerImageView.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/AGENT/ML/OVCustomerManagerEvaluationModel.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ManagerInputViews : public testsupport::ControllerTest {
 protected:
  ManagerInputViews() {
    photos::HeadlessPhotoPicker::reset();
    screen = std::make_shared<OVApplicationBaseViewController>();
    show(screen);
  }
  ~ManagerInputViews() override { photos::HeadlessPhotoPicker::reset(); }

  std::shared_ptr<OVCustomerManagerEvaluationView> textBlock() {
    auto block = OVCustomerManagerEvaluationView::init();
    screen->view()->addSubview(block);
    block->textView->beginEditing();
    return block;
  }
  std::shared_ptr<OVCustomerManagerImageView> grid(size_t pictures) {
    auto view = OVCustomerManagerImageView::init();
    screen->view()->addSubview(view);
    std::vector<OVApplicationFeedbackImageEntry> list;
    for (size_t i = 0; i < pictures; ++i) list.emplace_back(testsupport::solidImage(8, 8, 0xFF3B82F6));
    view->setImages(std::move(list));
    window->layoutIfNeeded();
    return view;
  }
  static std::shared_ptr<OVApplicationFeedbackImageCell> cell(OVCustomerManagerImageView& view, int64_t i) {
    return std::static_pointer_cast<OVApplicationFeedbackImageCell>(view.cellForItemAtIndexPath(*view.collection, {0, i}));
  }

  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<OVApplicationBaseViewController> screen;
};

TEST_F(ManagerInputViews, TheTextStopsAt200UnitsOnceCompositionEnds) {
  const std::string a199(199, 'a');
  const struct {
    std::string typed;
    std::string kept;
  } cases[] = {
      {std::string(200, 'a'), std::string(200, 'a')},
      {std::string(201, 'a'), std::string(200, 'a')},
      {std::string(300, 'b'), std::string(200, 'b')},
      // A character of two units that does not fit whole is left out, never split.
      {a199 + "\xF0\x9F\x98\x80", a199},
      {std::string(198, 'a') + "\xF0\x9F\x98\x80" + "z", std::string(198, 'a') + "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    auto block = textBlock();
    block->textView->insertText(c.typed);
    EXPECT_EQ(block->textView->text(), c.kept) << c.typed.size();
    EXPECT_EQ(block->textNumLabel->text(), std::to_string(ui::utf16Length(c.kept)) + "/200");
  }

  auto block = textBlock();
  block->textView->insertText(std::string(199, 'a'));
  block->textView->setMarkedText("nihao");
  EXPECT_EQ(ui::utf16Length(block->textView->text()), 204u) << "nothing is cut while composing";
  EXPECT_EQ(block->textNumLabel->text(), "199/200");
  block->textView->unmarkText();
  EXPECT_EQ(ui::utf16Length(block->textView->text()), 200u);
  EXPECT_EQ(block->textNumLabel->text(), "200/200");
}

TEST_F(ManagerInputViews, AnEvaluationsTextShowsWholeAndAnEmptyOneLeavesThePlaceholder) {
  auto block = textBlock();
  auto model = std::make_shared<OVCustomerManagerEvaluationModel>();
  block->setEvaluationModel(model);
  EXPECT_TRUE(block->textView->isShowingPlaceholder());
  EXPECT_EQ(block->textNumLabel->text(), "0/200");
  model->content = std::string(250, 'c');
  block->setEvaluationModel(model);
  EXPECT_EQ(block->textNumLabel->text(), "250/200") << "the server's text is not cut until an edit";
}

TEST_F(ManagerInputViews, TheGridOffersWhatIsLeftOfThreePlaces) {
  const struct {
    size_t pictures;
    const char* counter;
    std::optional<int> pickerLimit;  // none: the add place does nothing
  } cases[] = {{0, "0/3", 3}, {2, "2/3", 1}, {3, "3/3", std::nullopt}};
  for (const auto& c : cases) {
    photos::HeadlessPhotoPicker::reset();
    auto view = grid(c.pictures);
    EXPECT_EQ(view->imageNumLabel->text(), c.counter);
    const int64_t addPlace = int64_t(std::min<size_t>(c.pictures, 2));
    EXPECT_EQ(!cell(*view, addPlace)->addImageView->isHidden(), c.pictures < 3) << c.pictures;
    view->didSelectItemAtIndexPath(*view->collection, {0, int64_t(c.pictures)});
    settle();
    auto session = photos::HeadlessPhotoPicker::lastSession();
    EXPECT_EQ(session ? std::optional<int>(session->request().maxSelectCount) : std::nullopt, c.pickerLimit)
        << c.pictures;
    if (session && session->isOpen()) session->cancel();
  }
}

TEST_F(ManagerInputViews, DeletingThePicturesMovesTheRestLeftAndAFourthAddressIsKeptUnshown) {
  auto view = grid(0);
  view->setImages({std::string("http://x/1.png"), std::string("http://x/2.png"), std::string("http://x/3.png")});
  cell(*view, 0)->deleteBlock();
  ASSERT_EQ(view->images().size(), 2u);
  EXPECT_EQ(std::get<std::string>(view->images().front()), "http://x/2.png");
  EXPECT_EQ(view->imageNumLabel->text(), "2/3");
  EXPECT_FALSE(cell(*view, 2)->addImageView->isHidden()) << "the add sign takes the third place";

  view->setImages({std::string("a"), std::string("b"), std::string("c"), std::string("d")});
  EXPECT_EQ(view->images().size(), 4u);
  for (int64_t i = 0; i < 3; ++i) EXPECT_TRUE(cell(*view, i)->addImageView->isHidden()) << i;
  view->didSelectItemAtIndexPath(*view->collection, {0, 2});
  EXPECT_FALSE(photos::HeadlessPhotoPicker::lastSession()) << "no place is left";
}

}  // namespace
