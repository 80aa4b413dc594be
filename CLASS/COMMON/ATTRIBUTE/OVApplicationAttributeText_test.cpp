#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextController.h"
#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextModel.h"
#include "COMMON/ATTRIBUTE/OVApplicationAttributeTextSheetView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "support/PopupTesting.h"

#include <boost/json/parse.hpp>
#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <string>

namespace {

// Where a test leaves the pictures it renders for a person to look at.
std::string renderedPicture(const std::string& name) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

class AttributeTextTest : public testsupport::PopupTest {};

ui::AttributedString rules(const std::string& json) { return OVApplicationAttributeTextJoined(boost::json::parse(json).as_array()); }

TEST_F(AttributeTextTest, JoinedItemsKeepEachStyleAndAreSeparatedByAnEmptyLine) {
  const auto text = rules(R"([{"type":"title","text":"Weekly ranking"},{"type":"paragraph","text":"Trade 5 lots."}])");
  ASSERT_EQ(text.string(), "Weekly ranking\n\nTrade 5 lots.\n\n");
  const size_t second = std::string("Weekly ranking\n\n").size();
  const ui::TextAttributes title = text.attributesAt(0), body = text.attributesAt(second);
  EXPECT_EQ(text.attributesAt(second - 1), title) << "the line breaks carry the item's style";
  EXPECT_EQ(title.font, ui::Font::boldSystemFont(15));
  EXPECT_EQ(title.foregroundColor, OVApplicationThemeManager::sharedManager().titleColor);
  EXPECT_EQ(body.font, ui::Font::systemFont(12, ui::FontWeight::Medium));
  ASSERT_TRUE(body.foregroundColor);
  EXPECT_GE(ui::contrastRatio(*body.foregroundColor, ui::Color::whiteColor()), ui::kTextContrast);
  EXPECT_GT(body.foregroundColor->blue, body.foregroundColor->red) << "the paragraphs keep their blue-grey";
  for (const auto& attributes : {title, body}) {
    ASSERT_TRUE(attributes.paragraphStyle);
    EXPECT_EQ(attributes.paragraphStyle->alignment, ui::TextAlignment::Natural);
    EXPECT_EQ(attributes.paragraphStyle->lineSpacing, 3);
  }
}

TEST_F(AttributeTextTest, OnlyTitleAndSubTitleAreHeadingsEverythingElseIsAParagraph) {
  struct Case {
    const char* item;
    std::uint64_t textType;
    ui::Font font;
  };
  const Case cases[] = {
      {R"({"type":"title","text":"a"})", 0, ui::Font::boldSystemFont(15)},
      {R"({"type":"subTitle","text":"a"})", 1, ui::Font::systemFont(14, ui::FontWeight::Medium)},
      {R"({"text":"a"})", 2, ui::Font::systemFont(12, ui::FontWeight::Medium)},
      {R"({"type":"Title","text":"a"})", 2, ui::Font::systemFont(12, ui::FontWeight::Medium)},
      {R"({"type":null,"text":"a"})", 2, ui::Font::systemFont(12, ui::FontWeight::Medium)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    auto model = foundation::modelFromJson<OVApplicationAttributeTextModel>(boost::json::parse(c.item));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->textType(), c.textType);
    EXPECT_EQ(model->attributedString().attributesAt(0).font, c.font);
  }
}

TEST_F(AttributeTextTest, StyledTextIsBuiltOnceAndKept) {
  OVApplicationAttributeTextModel model;
  model.text = "first";
  model.type = "title";
  const std::string before = model.attributedString().string();
  model.text = "second";
  model.type = "";
  EXPECT_EQ(model.attributedString().string(), before);
  EXPECT_EQ(model.attributedString().attributesAt(0).font, ui::Font::boldSystemFont(15));
}

TEST_F(AttributeTextTest, SheetIsTheTextsHeightPlus100AndItsCloseButtonDismissesIt) {
  std::string body;
  for (int i = 0; i < 12; ++i) body += "Masters are ranked by their return over the week. ";
  const auto text = rules(R"([{"type":"title","text":"Rules"},{"text":")" + body + R"("}])");
  ui::TextStyle style;
  style.numberOfLines = 0;
  style.lineBreakMode = ui::LineBreakMode::WordWrap;
  const double needed = ui::TextLayout::measure(text, style, 375 - 30).height;
  ASSERT_GT(needed, 100);

  auto sheet = OVApplicationAttributeTextSheetView::viewWithAttributeString(text);
  EXPECT_EQ(sheet->frame(), (ui::Rect{{0, 0}, {375, needed + 100}}));
  sheet->ov_showSheetPopupOn(root);
  finish();
  ASSERT_TRUE(presenter());
  EXPECT_DOUBLE_EQ(sheet->frame().width(), 375);
  sheet->layoutIfNeeded();
  EXPECT_EQ(sheet->label->frame().minX(), 15);
  EXPECT_EQ(sheet->label->frame().width(), 345);
  EXPECT_EQ(sheet->label->frame().minY(), 20);
  EXPECT_EQ(sheet->closeButton->frame(), (ui::Rect{{375 - 44, 10}, {44, 44}}));
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderedPicture("rules-sheet.png"), 1));
  tap(*sheet->closeButton);
  EXPECT_FALSE(presenter());
}

TEST_F(AttributeTextTest, PageLabelIsTheShortSideLess30AndALongTextScrollsOnlyVertically) {
  std::string body;
  for (int i = 0; i < 80; ++i) body += "Profit is counted in the account currency at the close of each day. ";
  auto page = OVApplicationAttributeTextController::initWithTitle("rules", rules(R"([{"text":")" + body + R"("}])"));
  auto navigation = std::make_shared<ui::NavigationController>(page);
  show(navigation);
  page->view()->layoutIfNeeded();
  EXPECT_EQ(page->title(), "rules");
  const ui::Rect label = page->label->frame();
  EXPECT_EQ(label.minX(), 15);
  EXPECT_EQ(label.minY(), 15);
  EXPECT_EQ(label.width(), 345);
  const ui::Size content = page->scrollView->contentSize();
  EXPECT_DOUBLE_EQ(content.height, label.height() + 30);
  EXPECT_GT(content.height, page->scrollView->bounds().height());
  EXPECT_LE(content.width, page->scrollView->bounds().width());
  EXPECT_TRUE(ui::renderViewToPng(*window, renderedPicture("rules-page.png"), 1));
}

}  // namespace
