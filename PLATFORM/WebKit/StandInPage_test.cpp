#include "WebKit/StandInPage.h"

#include <gtest/gtest.h>

namespace {

using webkit::StandInPage;

TEST(StandInPage, HeadingsAndSmallPrintAreMarkedWhereTheirWordsStand) {
  const struct {
    const char* html;
    const char* text;
    std::vector<StandInPage::Span> spans;
  } cases[] = {
      {"<h1>Head</h1><p><small>meta</small></p><p>body</p>", "Head\n\nmeta\n\nbody", {{0, 4, 1}, {6, 10, 0}}},
      {"<p>a</p><h2>Two words</h2><h3>x</h3>", "a\n\nTwo words\n\nx", {{3, 12, 2}, {14, 15, 3}}},
      // A heading of no words marks nothing; one left open marks nothing; an <h4> is body text.
      {"<h2> </h2>x<h1>open", "x\n\nopen", {}},
      {"<h4>four</h4>", "four", {}},
      {"<p>a <small>b &amp; c</small> d</p>", "a b & c d", {{2, 7, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.html);
    const StandInPage page = webkit::readStandInPage(c.html);
    EXPECT_EQ(page.text, c.text);
    EXPECT_EQ(page.spans, c.spans);
  }
}

TEST(StandInPage, TheBodysOwnMarginAndPaddingInPixelsSetTheMargin) {
  const struct {
    const char* style;
    double top, side;
  } cases[] = {
      {"", 8, 8},  // a browser's default
      {"body{margin:0;padding:20px 16px 32px}", 20, 16},
      {"h1{margin:0} body { margin:4px; padding:10px 6px }", 14, 10},
      {"body{padding:12px}", 12, 12},
      {"body{color:red}", 8, 8},
      // Not the body, or in units the stand-in cannot size: the default.
      {"tbody{padding:30px}", 8, 8},
      {".body{padding:30px}", 8, 8},
      {"body{margin:0;padding:2em}", 8, 8},
      {"body{padding:-5px}", 0, 0},
      {"body{padding:9999px}", 200, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    const StandInPage page = webkit::readStandInPage(std::string("<style>") + c.style + "</style><p>words</p>");
    EXPECT_EQ(page.text, "words");
    EXPECT_EQ(page.marginTop, c.top);
    EXPECT_EQ(page.marginSide, c.side);
  }
}

}  // namespace
