// The four quote-row styles laid out from constraints alone, as the quote lists build them: the
// change row, a grid tile row, the trend row and the display-settings preview card, each with its
// six labels, on screens 375 and 414 points wide. Lengths scale with the screen (p(d) = W·d/375).

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ui;
using A = LayoutAttribute;

namespace {

struct Expectation {
  const char* name;
  ViewPtr view;
  Rect frame;  // in the row
};

struct StyledQuoteRow {
  ViewPtr root;
  std::vector<Expectation> expected;
};

std::shared_ptr<Label> label(const ViewPtr& parent, const std::string& text, double size) {
  auto l = std::make_shared<Label>();
  l->setText(text);
  l->setFont(Font::systemFont(size));
  parent->addSubview(l);
  return l;
}

std::shared_ptr<ImageView> mark(const ViewPtr& parent) {
  auto i = std::make_shared<ImageView>(Image::filled({12, 12}, Color::hexOr("BEBEBE", Color::clear())));
  parent->addSubview(i);
  return i;
}

// Change style: code and description left, bid and time in the middle, the change box right.
StyledQuoteRow changeRow(double W) {
  auto p = [W](double d) { return W * d / 375; };
  StyledQuoteRow row{std::make_shared<View>(Rect(0, 0, W, 54)), {}};
  auto c = std::make_shared<View>();
  row.root->addSubview(c);
  makeConstraints(*c, [&](ConstraintMaker& m) {
    m.left().right().top().equalTo(row.root);
    m.height().equalTo(54);
  });
  auto title = label(c, "EURUSD", 16), desc = label(c, "Euro / US Dollar", 11);
  auto closed = mark(c);
  auto chg = label(c, "+0.12%", 16), bid = label(c, "1.08497", 14), time = label(c, "12:30:05", 11);
  makeConstraints(*title, [&](ConstraintMaker& m) {
    m.left().equalTo(c).offset(p(15));
    m.top().equalTo(10);
    m.height().equalTo(20);
  });
  makeConstraints(*desc, [&](ConstraintMaker& m) {
    m.left().equalTo(title);
    m.top().equalTo(anchor(title, A::Bottom));
    m.height().equalTo(15);
  });
  makeConstraints(*closed, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(title, A::Right)).offset(10);
    m.centerY().equalTo(title);
  });
  makeConstraints(*chg, [&](ConstraintMaker& m) {
    m.right().equalTo(c).offset(-p(15));
    m.width().equalTo(p(75));
    m.height().equalTo(28);
    m.centerY().equalTo(c);
  });
  makeConstraints(*bid, [&](ConstraintMaker& m) {
    m.right().equalTo(anchor(chg, A::Left)).offset(-p(15));
    m.width().equalTo(chg);
    m.centerY().equalTo(title);
  });
  makeConstraints(*time, [&](ConstraintMaker& m) {
    m.right().equalTo(bid);
    m.centerY().equalTo(desc);
  });
  row.root->layoutIfNeeded();
  const Size t = title->intrinsicContentSize(), d = desc->intrinsicContentSize(), b = bid->intrinsicContentSize(),
             s = time->intrinsicContentSize();
  const double chgX = W - p(15) - p(75), bidX = chgX - p(15) - p(75);
  row.expected = {
      {"title", title, {p(15), 10, t.width, 20}},
      {"desc", desc, {p(15), 30, d.width, 15}},
      {"closed mark", closed, {p(15) + t.width + 10, 14, 12, 12}},
      {"change", chg, {chgX, 13, p(75), 28}},
      {"bid", bid, {bidX, 20 - b.height / 2, p(75), b.height}},
      {"time", time, {bidX + p(75) - s.width, 37.5 - s.height / 2, s.width, s.height}},
  };
  return row;
}

// Grid style: three tiles 10 apart, each with its code, bid and change stacked at the left.
StyledQuoteRow gridRow(double W) {
  auto p = [W](double d) { return W * d / 375; };
  StyledQuoteRow row{std::make_shared<View>(Rect(0, 0, W, 134)), {}};
  const double w = (W - 2 * p(15) - 20) / 3;
  std::vector<ViewPtr> tiles;
  for (int i = 0; i < 3; ++i) {
    auto tile = std::make_shared<View>(Rect(0, 0, w, 124));
    row.root->addSubview(tile);
    tiles.push_back(tile);
  }
  makeConstraints(*tiles[0], [&](ConstraintMaker& m) {
    m.top().equalTo(10);
    m.left().equalTo(p(15));
    m.size().equalTo(Size{w, 124});
  });
  makeConstraints(*tiles[1], [&](ConstraintMaker& m) {
    m.top().equalTo(tiles[0]);
    m.centerX().equalTo(row.root);
    m.size().equalTo(tiles[0]);
  });
  makeConstraints(*tiles[2], [&](ConstraintMaker& m) {
    m.top().equalTo(tiles[0]);
    m.size().equalTo(tiles[0]);
    m.right().equalTo(row.root).offset(-p(15));
  });
  auto title = label(tiles[1], "XAUUSD", 15), offset = label(tiles[1], "2031.55", 14), chg = label(tiles[1], "-0.40%", 11);
  makeConstraints(*title, [&](ConstraintMaker& m) {
    m.left().equalTo(p(12));
    m.top().equalTo(11);
    m.height().equalTo(19);
  });
  makeConstraints(*offset, [&](ConstraintMaker& m) {
    m.left().equalTo(title);
    m.top().equalTo(anchor(title, A::Bottom)).offset(2);
    m.height().equalTo(18);
  });
  makeConstraints(*chg, [&](ConstraintMaker& m) {
    m.left().equalTo(title);
    m.top().equalTo(anchor(offset, A::Bottom)).offset(2);
    m.height().equalTo(15);
  });
  row.root->layoutIfNeeded();
  const double x1 = p(15) + w + 10;  // the middle tile's left edge
  row.expected = {
      {"left tile", tiles[0], {p(15), 10, w, 124}},
      {"middle tile", tiles[1], {p(15) + w + 10, 10, w, 124}},
      {"right tile", tiles[2], {p(15) + 2 * (w + 10), 10, w, 124}},
      {"code", title, {x1 + p(12), 21, title->intrinsicContentSize().width, 19}},
      {"bid", offset, {x1 + p(12), 42, offset->intrinsicContentSize().width, 18}},
      {"change", chg, {x1 + p(12), 62, chg->intrinsicContentSize().width, 15}},
  };
  return row;
}

// Trend style: code and change on the first line, the sparkline under them, two price boxes right.
StyledQuoteRow trendRow(double W) {
  auto p = [W](double d) { return W * d / 375; };
  StyledQuoteRow row{std::make_shared<View>(Rect(0, 0, W, 90)), {}};
  auto c = std::make_shared<View>();
  row.root->addSubview(c);
  makeConstraints(*c, [&](ConstraintMaker& m) {
    m.left().right().top().equalTo(row.root);
    m.height().equalTo(90);
  });
  auto title = label(c, "GBPUSD", 16), chg = label(c, "+0.05%", 13);
  auto closed = mark(c);
  auto ask = label(c, "1.27101", 13), bid = label(c, "1.27088", 13);
  auto line = std::make_shared<View>(Rect(0, 0, p(150), 38));
  c->addSubview(line);
  makeConstraints(*title, [&](ConstraintMaker& m) {
    m.left().equalTo(c).offset(p(15));
    m.top().equalTo(10);
    m.height().equalTo(20);
  });
  makeConstraints(*chg, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(title, A::Right)).offset(5);
    m.centerY().equalTo(title);
  });
  makeConstraints(*closed, [&](ConstraintMaker& m) {
    m.left().equalTo(anchor(chg, A::Right)).offset(10);
    m.centerY().equalTo(title);
  });
  makeConstraints(*ask, [&](ConstraintMaker& m) {
    m.right().equalTo(c).offset(-p(15));
    m.width().equalTo(p(75));
    m.height().equalTo(38);
    m.bottom().equalTo(c).offset(-12);
  });
  makeConstraints(*bid, [&](ConstraintMaker& m) {
    m.width().height().bottom().equalTo(ask);
    m.right().equalTo(anchor(ask, A::Left)).offset(-p(15));
  });
  makeConstraints(*line, [&](ConstraintMaker& m) {
    m.left().equalTo(title);
    m.centerY().equalTo(ask);
    m.size().equalTo(Size{p(150), 38});
  });
  row.root->layoutIfNeeded();
  const double tw = title->intrinsicContentSize().width, cw = chg->intrinsicContentSize().width;
  const double ch = chg->intrinsicContentSize().height;
  row.expected = {
      {"code", title, {p(15), 10, tw, 20}},
      {"change", chg, {p(15) + tw + 5, 20 - ch / 2, cw, ch}},
      {"closed mark", closed, {p(15) + tw + 5 + cw + 10, 14, 12, 12}},
      {"ask", ask, {W - p(15) - p(75), 40, p(75), 38}},
      {"bid", bid, {W - 2 * p(15) - 2 * p(75), 40, p(75), 38}},
      {"sparkline", line, {p(15), 40, p(150), 38}},
  };
  return row;
}

// The preview card of the display settings: grey bars where the texts go, two price boxes and
// the captions under them.
StyledQuoteRow previewRow(double W) {
  auto s = [W](double d) { return W * d / 375; };
  StyledQuoteRow row{std::make_shared<View>(Rect(0, 0, W - 30, 25 + s(82))), {}};
  auto card = std::make_shared<View>();
  row.root->addSubview(card);
  makeConstraints(*card, [&](ConstraintMaker& m) {
    m.top().equalTo(10);
    m.left().equalTo(row.root).offset(s(15));
    m.right().equalTo(row.root).offset(-s(15));
    m.height().equalTo(s(82));
  });
  auto title = label(card, "", 10), update = label(card, "Update time", 10), ask = label(card, "1.08512", 10),
       bid = label(card, "1.08497", 10), maxL = label(card, "High", 10), minL = label(card, "Low", 10);
  makeConstraints(*title, [&](ConstraintMaker& m) {
    m.left().equalTo(s(12));
    m.top().equalTo(s(15));
    m.size().equalTo(Size{s(55), s(24)});
  });
  makeConstraints(*update, [&](ConstraintMaker& m) {
    m.top().equalTo(anchor(title, A::Bottom)).offset(8);
    m.left().equalTo(title);
    m.size().equalTo(Size{s(70), s(16)});
  });
  makeConstraints(*ask, [&](ConstraintMaker& m) {
    m.right().equalTo(card).offset(-s(8));
    m.top().equalTo(s(18));
    m.size().equalTo(Size{s(60), s(27)});
  });
  makeConstraints(*bid, [&](ConstraintMaker& m) {
    m.right().equalTo(anchor(ask, A::Left)).offset(-s(12));
    m.size().top().equalTo(ask);
  });
  makeConstraints(*maxL, [&](ConstraintMaker& m) {
    m.top().equalTo(anchor(bid, A::Bottom)).offset(3);
    m.centerX().equalTo(bid);
    m.size().equalTo(Size{s(49), s(16)});
  });
  makeConstraints(*minL, [&](ConstraintMaker& m) {
    m.top().equalTo(maxL);
    m.centerX().equalTo(ask);
    m.size().equalTo(maxL);
  });
  row.root->layoutIfNeeded();
  // In the row: the card starts scaled 15 in and 10 down.
  const double cx = s(15), cy = 10, cardW = W - 30 - 2 * s(15);
  const double askX = cx + cardW - s(8) - s(60), bidX = askX - s(12) - s(60);
  row.expected = {
      {"name bar", title, {cx + s(12), cy + s(15), s(55), s(24)}},
      {"second line", update, {cx + s(12), cy + s(15) + s(24) + 8, s(70), s(16)}},
      {"ask box", ask, {askX, cy + s(18), s(60), s(27)}},
      {"bid box", bid, {bidX, cy + s(18), s(60), s(27)}},
      {"high caption", maxL, {bidX + s(30) - s(24.5), cy + s(18) + s(27) + 3, s(49), s(16)}},
      {"low caption", minL, {askX + s(30) - s(24.5), cy + s(18) + s(27) + 3, s(49), s(16)}},
  };
  return row;
}

}  // namespace

TEST(QuoteRowStyles, SixLabelsPerStyleOnBothScreenWidths) {
  const std::pair<const char*, std::function<StyledQuoteRow(double)>> styles[] = {
      {"change", changeRow}, {"grid", gridRow}, {"trend", trendRow}, {"preview", previewRow}};
  for (double W : {375.0, 414.0})
    for (const auto& [style, make] : styles) {
      StyledQuoteRow row = make(W);
      ASSERT_EQ(row.expected.size(), 6u);
      for (const auto& e : row.expected) {
        SCOPED_TRACE(std::string(style) + " " + e.name + " at " + std::to_string(int(W)));
        Rect f = e.view->convertRectTo(e.view->bounds(), row.root.get());
        EXPECT_NEAR(f.origin.x, e.frame.origin.x, 1e-6);
        EXPECT_NEAR(f.origin.y, e.frame.origin.y, 1e-6);
        EXPECT_NEAR(f.size.width, e.frame.size.width, 1e-6);
        EXPECT_NEAR(f.size.height, e.frame.size.height, 1e-6);
      }
    }
}
