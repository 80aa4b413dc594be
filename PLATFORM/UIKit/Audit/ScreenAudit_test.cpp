#include "UIKit/Audit/ScreenAudit.h"

#include "Foundation/Clock.h"
#include "Foundation/ManualClock.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TextField.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace ui;

namespace {

constexpr double kScreenWidth = 375, kScreenHeight = 812;

ViewPtr whiteScreen() {
  auto screen = std::make_shared<View>(Rect{0, 0, kScreenWidth, kScreenHeight});
  screen->setBackgroundColor(Color::white(1));
  return screen;
}

std::shared_ptr<Label> label(const std::string& text, const Rect& frame, Color color = Color::black(),
                             double size = 15) {
  auto l = std::make_shared<Label>(frame);
  l->setText(text);
  l->setTextColor(color);
  l->setFont(Font::systemFont(size));
  return l;
}

// One section of amounts under a "Please pay" header, as a payment's summary shows them.
struct TitledRows : TableViewDataSource, TableViewDelegate {
  int64_t numberOfRowsInSection(TableView&, int64_t) override { return 20; }
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
    auto cell = t.dequeueReusableCellWithIdentifier("row", p);
    cell->textLabel()->setText("USDT " + std::to_string(100 + p.row) + ".00");
    return cell;
  }
  std::optional<std::string> titleForHeaderInSection(TableView&, int64_t) override { return "Please pay"; }
  std::optional<double> heightForHeaderInSection(TableView&, int64_t) override { return 40; }
};
const char kRowsKey = 0;

ImagePtr picture() {
  ImageContext context({20, 20}, 2);
  context.fill(Color::rgb255(30, 90, 200));
  return context.image();
}

// A row of coins on a clear ground: ink only in its top 10 of 40 points.
ImagePtr coinsOnClearGround() {
  ImageContext context({40, 40}, 2);
  context.canvas().setFillColor(Color::rgb255(230, 170, 30));
  context.canvas().fillRect({0, 0, 40, 10});
  return context.image();
}

// An empty rating star: a pale grey square.
ImagePtr paleStar() {
  ImageContext context({14, 14}, 2);
  context.fill(Color::rgb255(185, 190, 195));
  return context.image();
}

// A strip of three 100-point items, scrolled to `offset`, one of them selected.
ViewPtr strip(double offset, int selected, double width = 200) {
  auto screen = whiteScreen();
  auto scroll = std::make_shared<ScrollView>(Rect{0, 100, width, 44});
  scroll->setContentSize({300, 44});
  const char* titles[] = {"Economics", "Industry", "Crypto"};
  for (int i = 0; i < 3; ++i) {
    auto item = std::make_shared<Control>(Rect{100.0 * i, 0, 100, 44});
    item->setSelected(i == selected);
    item->setUserInteractionEnabled(false);  // the strip takes the taps
    item->addSubview(label(titles[i], {10, 0, 80, 44}));
    scroll->addSubview(item);
  }
  scroll->setContentOffset({offset, 0});
  screen->addSubview(scroll);
  return screen;
}

// A strip twice its width, fading its trailing edge, holding one text.
ViewPtr fadingStrip(const ViewPtr& text) {
  auto screen = whiteScreen();
  auto scroll = std::make_shared<ScrollView>(Rect{0, 100, 200, 44});
  scroll->setContentSize({400, 44});
  scroll->setFadesTrailingEdge(true);
  scroll->addSubview(text);
  screen->addSubview(scroll);
  return screen;
}

struct AuditCase {
  const char* name;
  AuditKind kind;
  std::function<ViewPtr(bool mended)> screen;
};

const AuditCase kCases[] = {
    {"yellow body text on white", AuditKind::Contrast,
     [](bool mended) {
       auto s = whiteScreen();
       s->addSubview(label("Select all", {20, 100, 200, 24}, mended ? Color::rgb255(120, 96, 0) : Color::rgb255(255, 224, 93)));
       return s;
     }},
    {"pale grey small text whose size asks more than large text", AuditKind::Contrast,
     [](bool mended) {
       auto s = whiteScreen();
       // 3.5:1 passes at 20 points and fails at 15.
       s->addSubview(label("Deposit", {20, 100, 200, 30}, Color::rgb255(135, 135, 135), mended ? 20 : 15));
       return s;
     }},
    {"a pale grey sentence around a dark figure", AuditKind::Contrast,
     [](bool mended) {
       auto s = whiteScreen();
       TextAttributes words;
       words.font = Font::systemFont(14);
       words.foregroundColor = mended ? Color::rgb255(110, 110, 110) : Color::rgb255(155, 155, 155);
       TextAttributes figure = words;
       figure.foregroundColor = Color::rgb255(120, 96, 0);
       AttributedString text("Complete it to get ", words);
       text.append("$20.00", figure);
       auto l = label("", {20, 100, 300, 24});
       l->setAttributedText(text);
       s->addSubview(l);
       return s;
     }},
    {"one line ending in an ellipsis", AuditKind::CutText,
     [](bool mended) {
       auto s = whiteScreen();
       s->addSubview(label("Weekend trading", {20, 100, mended ? 200.0 : 60.0, 24}));
       return s;
     }},
    {"wrapped lines taller than their label", AuditKind::CutText,
     [](bool mended) {
       auto s = whiteScreen();
       auto l = label("Prices move quickly at the weekend and spreads widen", {20, 100, 120, mended ? 120.0 : 20.0});
       l->setNumberOfLines(0);
       s->addSubview(l);
       return s;
     }},
    {"text past the screen edge", AuditKind::CutText,
     [](bool mended) {
       auto s = whiteScreen();
       auto l = label("Economics", {mended ? 250.0 : 330.0, 100, 110, 24});
       l->setLineBreakMode(LineBreakMode::Clip);
       s->addSubview(l);
       return s;
     }},
    {"text clipped by a container", AuditKind::CutText,
     [](bool mended) {
       auto s = whiteScreen();
       auto box = std::make_shared<View>(Rect{20, 100, mended ? 140.0 : 50.0, 30});
       box->setClipsToBounds(true);
       box->addSubview(label("Industry", {0, 0, 100, 30}));
       s->addSubview(box);
       return s;
     }},
    {"a strip scrolled to cut an item at its start", AuditKind::CutText,
     [](bool mended) { return strip(mended ? 0 : 40, 1); }},
    {"a strip that leaves its selected item out of view", AuditKind::CutText,
     [](bool mended) { return strip(mended ? 100 : 0, 2); }},
    {"a strip that leaves its selected item cut", AuditKind::CutText,
     [](bool mended) { return strip(0, 2, mended ? 300 : 230); }},
    {"a banner over a title", AuditKind::Cover,
     [](bool mended) {
       auto s = whiteScreen();
       s->addSubview(label("History", {20, 100, 120, 24}));
       auto banner = std::make_shared<View>(Rect{40, mended ? 130.0 : 110.0, 200, 40});
       banner->setBackgroundColor(Color::rgb255(240, 240, 240));
       s->addSubview(banner);
       return s;
     }},
    {"a floating button over a tappable banner's edge", AuditKind::Cover,
     [](bool mended) {
       auto s = whiteScreen();
       auto invite = std::make_shared<View>(Rect{20, 300, 300, 60});
       invite->setBackgroundColor(Color::rgb255(20, 20, 30));
       invite->addGestureRecognizer(std::make_shared<TapGestureRecognizer>());
       s->addSubview(invite);
       auto support = std::make_shared<Button>(Rect{mended ? 325.0 : 300, 310, 50, 50});
       support->setBackgroundColor(Color::rgb255(0, 0, 0));
       support->setAccessibilityLabel("Support");
       s->addSubview(support);
       return s;
     }},
    {"a sender's name wider than the room its message's first-line indent leaves", AuditKind::Cover,
     [](bool mended) {
       auto s = whiteScreen();
       TextAttributes indented;
       indented.paragraphStyle = ParagraphStyle{.lineSpacing = 3, .firstLineHeadIndent = 90};
       auto message = label("", {20, 100, 300, 60});
       message->setNumberOfLines(0);
       message->setAttributedText(AttributedString("Gold just broke 2,320 this morning. Who else is in on it?", indented));
       s->addSubview(message);
       const Rect line = message->convertRectTo(message->firstLineIndentBox(), nullptr);
       s->addSubview(label("Mia Chen:", {line.origin.x, line.origin.y, mended ? 88.0 : 160, line.size.height}));
       return s;
     }},
    {"a banner over a page that a shade below the bars leaves live", AuditKind::Cover,
     [](bool mended) {
       auto s = whiteScreen();
       s->addSubview(label("M15", {20, 200, 60, 24}));
       auto backdrop = std::make_shared<View>(Rect{0, 88, kScreenWidth, kScreenHeight - 88});
       backdrop->setBackgroundColor(Color::black().withAlpha(0.3));
       backdrop->setUserInteractionEnabled(mended);  // a backdrop takes the page's touches; a shade does not
       s->addSubview(backdrop);
       auto banner = std::make_shared<View>(Rect{10, 212, 355, 40});
       banner->setBackgroundColor(Color::rgb255(40, 40, 40));
       s->addSubview(banner);
       return s;
     }},
    {"an icon centred in a wide picture frame reaching over its caption", AuditKind::Cover,
     [](bool mended) {
       auto s = whiteScreen();
       s->addSubview(label("Masters I watch", {20, mended ? 141.0 : 125, 200, 24}));
       auto icon = std::make_shared<ImageView>(picture());  // placed at y 120 to 140 of a frame down to 160
       icon->setFrame({20, 100, 200, 60});
       icon->setContentMode(ContentMode::Center);
       s->addSubview(icon);
       return s;
     }},
    {"a sheet's close button beside its title's short first line", AuditKind::Cover,
     [](bool mended) {
       auto s = whiteScreen();
       auto rules = label("Copy cashback\nPaid once the copied order is closed.", {20, 100, 300, 36});
       rules->setNumberOfLines(0);
       s->addSubview(rules);
       auto close = std::make_shared<Button>(Rect{mended ? 270.0 : 60, 74, 44, 44});  // over the title's end, or its glyphs
       close->setImage(picture());
       close->setAccessibilityLabel("Close");
       s->addSubview(close);
       return s;
     }},
    {"a picture whose clear ground reaches over a caption", AuditKind::Cover,
     [](bool mended) {
       auto s = whiteScreen();
       s->addSubview(label("New users get a welcome bonus", {20, 100, 240, 24}));
       auto coins = std::make_shared<ImageView>(coinsOnClearGround());
       coins->setFrame({200, mended ? 80.0 : 100, 40, 40});  // its ink at y 80 to 90, or 100 to 110 on the text
       s->addSubview(coins);
       return s;
     }},
    {"a chip in a strip that clips it to its own height", AuditKind::TouchTarget,
     [](bool mended) {
       auto s = whiteScreen();
       const double room = mended ? 44 : 30;
       auto strip = std::make_shared<ScrollView>(Rect{20, 100, 300, room});
       strip->setContentSize({300, 200});  // scrolls up and down: nothing shows past it
       auto chip = std::make_shared<Button>(Rect{10, (room - 30) / 2, 80, 30});
       chip->setTitle("Crypto");
       chip->setTitleColor(Color::black());
       strip->addSubview(chip);
       s->addSubview(strip);
       return s;
     }},
    {"a chip in a sideways strip between a title and a tab bar close to it", AuditKind::TouchTarget,
     [](bool mended) {
       auto s = whiteScreen();
       auto strip = std::make_shared<ScrollView>(Rect{20, 100, 300, 30});
       strip->setContentSize({600, 30});
       auto chip = std::make_shared<Button>(Rect{10, 0, 80, 30});
       chip->setTitle("Crypto");
       chip->setTitleColor(Color::black());
       strip->addSubview(chip);
       s->addSubview(strip);
       // Flush with the strip above and below, the title and the tab leave the chip no room; with
       // the tab 14 points lower the chip's area slides down into the gap.
       auto title = std::make_shared<Button>(Rect{0, 56, kScreenWidth, 44});
       title->setTitle("Markets");
       title->setTitleColor(Color::black());
       s->addSubview(title);
       auto tab = std::make_shared<Button>(Rect{0, mended ? 144.0 : 130, kScreenWidth, 44});
       tab->setTitle("Positions");
       tab->setTitleColor(Color::black());
       s->addSubview(tab);
       return s;
     }},
    {"an empty image view", AuditKind::MissingPicture,
     [](bool mended) {
       auto s = whiteScreen();
       auto avatar = std::make_shared<ImageView>();
       avatar->setFrame({20, 100, 40, 40});
       if (mended) avatar->setImage(picture());
       s->addSubview(avatar);
       return s;
     }},
    {"an icon-only button without a label", AuditKind::MissingPicture,
     [](bool mended) {
       auto s = whiteScreen();
       auto share = std::make_shared<Button>(Rect{20, 100, 44, 44});
       share->setImage(picture());
       if (mended) share->setAccessibilityLabel("Share");
       s->addSubview(share);
       return s;
     }},
};

std::vector<AuditFinding> audit(View& screen, std::vector<AuditKind> kinds = {std::begin(kAllAuditKinds),
                                                                            std::end(kAllAuditKinds)}) {
  AuditOptions options;
  options.kinds = std::move(kinds);
  return auditScreenAsDrawn(screen, options);
}

std::string lines(const std::vector<AuditFinding>& findings) {
  std::string out;
  for (const auto& f : findings) out += auditFindingLine(f) + "\n";
  return out;
}

}  // namespace

TEST(ScreenAudit, EachFaultyScreenHasOneFindingOfItsKindAndMendedNone) {
  for (const AuditCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto faulty = c.screen(false);
    const auto found = audit(*faulty);
    ASSERT_EQ(found.size(), 1u) << lines(found);
    EXPECT_EQ(found[0].kind, c.kind) << lines(found);
    auto mended = c.screen(true);
    EXPECT_EQ(audit(*mended).size(), 0u) << lines(audit(*mended));
  }
}

TEST(ScreenAudit, EachFaultGoesUnseenWithItsCheckOff) {
  for (const AuditCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<AuditKind> others;
    for (AuditKind k : kAllAuditKinds)
      if (k != c.kind) others.push_back(k);
    auto faulty = c.screen(false);
    EXPECT_EQ(audit(*faulty, others).size(), 0u);
  }
}

TEST(ScreenAudit, AFindingNamesTheViewItsTextItsPlaceAndTheFigure) {
  auto s = whiteScreen();
  s->addSubview(label("Weekend\ttrading", {20, 100, 60, 24}));
  const auto found = audit(*s, {AuditKind::CutText});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(auditFindingLine(found[0]), "cut-text\tLabel\tWeekend trading\t20,100 60x24\tends in an ellipsis");
}

TEST(ScreenAudit, WhatIsMeantIsNoFinding) {
  const std::pair<const char*, std::function<ViewPtr()>> screens[] = {
      {"a row half scrolled out of a list",
       [] {
         auto s = whiteScreen();
         auto list = std::make_shared<ScrollView>(Rect{0, 100, 375, 300});
         list->setContentSize({375, 900});
         list->addSubview(label("Gold", {20, 290, 200, 24}));
         s->addSubview(list);
         return s;
       }},
      {"a text in a clipping card half scrolled out of a list",
       [] {
         auto s = whiteScreen();
         auto list = std::make_shared<ScrollView>(Rect{0, 100, 375, 300});
         list->setContentSize({375, 900});
         auto card = std::make_shared<View>(Rect{10, 260, 355, 80});
         card->setClipsToBounds(true);
         card->addSubview(label("Extra cash bonus", {10, 30, 200, 24}));
         list->addSubview(card);
         s->addSubview(list);
         return s;
       }},
      {"a dimmed modal layer over the page",
       [] {
         auto s = whiteScreen();
         s->addSubview(label("History", {20, 100, 120, 24}));
         auto dim = std::make_shared<View>(Rect{0, 0, kScreenWidth, kScreenHeight});
         dim->setBackgroundColor(Color::black().withAlpha(0.5));
         s->addSubview(dim);
         auto alert = std::make_shared<View>(Rect{40, 90, 295, 200});
         alert->setBackgroundColor(Color::white(1));
         alert->addSubview(label("Close the position?", {20, 20, 255, 24}));
         s->addSubview(alert);
         return s;
       }},
      {"a page's button wholly under an opaque results list",
       [] {
         auto s = whiteScreen();
         auto star = std::make_shared<Button>(Rect{300, 200, 44, 44});
         star->setImage(picture());
         star->setAccessibilityLabel("Watch");
         s->addSubview(star);
         auto results = std::make_shared<View>(Rect{0, 150, kScreenWidth, 600});
         results->setBackgroundColor(Color::white(1));
         s->addSubview(results);
         return s;
       }},
      {"a text wholly under an opaque row whose own text lies over part of it",
       [] {
         auto s = whiteScreen();
         s->addSubview(label("Bonus messages", {80, 320, 140, 20}));
         auto row = std::make_shared<View>(Rect{0, 300, kScreenWidth, 70});
         row->setBackgroundColor(Color::white(1));
         row->addSubview(label("Welcome to the gold desk", {80, 22, 200, 18}));
         s->addSubview(row);
         return s;
       }},
      {"a small button under an open menu's touch catcher",
       [] {
         auto s = whiteScreen();
         auto box = std::make_shared<View>(Rect{20, 100, 30, 30});
         box->setClipsToBounds(true);
         auto close = std::make_shared<Button>(Rect{0, 0, 30, 30});
         close->setTitle("OK");
         close->setTitleColor(Color::black());
         box->addSubview(close);
         s->addSubview(box);
         s->addSubview(std::make_shared<View>(Rect{0, 0, kScreenWidth, kScreenHeight}));  // clear, takes every touch
         return s;
       }},
      {"a server value allowed to end in an ellipsis",
       [] {
         auto s = whiteScreen();
         auto name = label("A trader's very long nickname", {20, 100, 80, 24});
         setAuditExemptions(*name, AuditTruncatesServerValue);
         s->addSubview(name);
         return s;
       }},
      {"a control's own title drawn inside it",
       [] {
         auto s = whiteScreen();
         auto row = std::make_shared<Control>(Rect{0, 100, 375, 60});
         s->addSubview(row);
         s->addSubview(label("Account", {20, 118, 200, 24}));
         return s;
       }},
      {"rows scrolled on under their section's held header",
       [] {
         auto s = whiteScreen();
         auto list = std::make_shared<TableView>(Rect{0, 88, kScreenWidth, 400}, TableViewStyle::Plain);
         list->registerClass<TableViewCell>("row");
         auto rows = std::make_shared<TitledRows>();
         list->setDataSource(rows);
         list->setDelegate(rows);
         list->setAssociatedObject(&kRowsKey, rows);  // the list holds its source only weakly
         s->addSubview(list);
         list->layoutIfNeeded();
         list->setContentOffset({0, 30});  // the header held at the top, the first row half under it
         list->layoutIfNeeded();
         return s;
       }},
      {"a bar over a tappable list's blank foot, its rows inset above the bar",
       [] {
         auto s = whiteScreen();
         auto list = std::make_shared<ScrollView>(Rect{0, 88, kScreenWidth, 662});
         list->addGestureRecognizer(std::make_shared<TapGestureRecognizer>());
         list->setContentInset({0, 0, 16, 0});
         list->setContentSize({kScreenWidth, 300});
         list->addSubview(label("trader", {20, 20, 200, 24}));
         s->addSubview(list);
         auto bar = std::make_shared<View>(Rect{0, 734, kScreenWidth, 78});
         bar->setBackgroundColor(Color::white(0.97));
         s->addSubview(bar);
         return s;
       }},
      {"a disabled button whose faint look is meant",
       [] {
         auto s = whiteScreen();
         auto next = std::make_shared<Button>(Rect{20, 100, 200, 44});
         next->setTitle("Next");
         next->setTitleColor(Color::white(0.8));
         next->setEnabled(false);
         setAuditExemptions(*next, AuditDisabledLook);
         s->addSubview(next);
         return s;
       }},
  };
  for (const auto& [name, make] : screens) {
    SCOPED_TRACE(name);
    auto screen = make();
    EXPECT_EQ(audit(*screen).size(), 0u) << lines(audit(*screen));
  }
}

// A 22-point text at the clipped bottom edge of a list that lets `showing` points of it show.
ViewPtr textAtListEdge(double showing, const Color& color) {
  auto s = whiteScreen();
  auto list = std::make_shared<View>(Rect{0, 100, kScreenWidth, 487 + showing});
  list->setClipsToBounds(true);
  list->addSubview(label("Does not change", {55, 487, 293, 22}, color));
  s->addSubview(list);
  return s;
}

// A screen shown as a bar across the top and a page below it, over a page whose header sits
// where they meet: with no gap between them nothing of that header is seen.
TEST(ScreenAudit, AScreenOfABarAndAPageHidesThePageUnderIt) {
  for (const double gap : {0.0, 8.0}) {
    SCOPED_TRACE("a gap of " + std::to_string(gap));
    auto s = whiteScreen();
    s->addSubview(label("trader", {83, 78, 53, 22}));
    auto shown = std::make_shared<View>(Rect{0, 0, kScreenWidth, kScreenHeight});
    auto bar = std::make_shared<View>(Rect{0, 0, kScreenWidth, 84});
    bar->setBackgroundColor(Color::white(0.97));
    auto page = std::make_shared<View>(Rect{0, 84 + gap, kScreenWidth, kScreenHeight - 84 - gap});
    page->setBackgroundColor(Color::white(1));
    shown->addSubview(page);
    shown->addSubview(bar);
    s->addSubview(shown);
    const auto found = audit(*s, {AuditKind::Cover});
    EXPECT_EQ(found.size(), gap > 0 ? 1u : 0u) << lines(found);
  }
}

TEST(ScreenAudit, ContrastIsMeasuredOnTheGlyphsAUserSees) {
  // Each screen holds one text: found says whether its contrast is a finding.
  const struct {
    const char* name;
    bool found;
    std::function<ViewPtr()> screen;
  } screens[] = {
      {"black text set right in a wide label",
       false,
       [] {
         auto s = whiteScreen();
         auto l = label("1:200", {20, 100, 300, 24});
         l->setTextAlignment(TextAlignment::Right);
         s->addSubview(l);
         return s;
       }},
      {"black text centred in a wide label",
       false,
       [] {
         auto s = whiteScreen();
         auto l = label("Lots", {20, 100, 300, 24});
         l->setTextAlignment(TextAlignment::Center);
         s->addSubview(l);
         return s;
       }},
      {"pale text set right in a wide label",
       true,
       [] {
         auto s = whiteScreen();
         auto l = label("Done", {20, 100, 300, 24}, Color::rgb255(255, 224, 93));
         l->setTextAlignment(TextAlignment::Right);
         s->addSubview(l);
         return s;
       }},
      {"an item in a strip's trailing fade, faint as a sign the strip runs on",
       false,
       [] { return fadingStrip(label("Industry", {188, 10, 80, 24})); }},
      {"pale text in a fading strip, left of its fade",
       true,
       [] { return fadingStrip(label("Crypto", {20, 10, 80, 24}, Color::rgb255(255, 224, 93))); }},
      {"text hidden under an opaque card drawn later",
       false,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("Copy trading", {20, 100, 200, 24}));
         auto card = std::make_shared<View>(Rect{0, 90, 375, 60});
         card->setBackgroundColor(Color::rgb255(244, 244, 244));
         card->setCornerRadius(8);
         s->addSubview(card);
         return s;
       }},
      {"text hidden under a picture drawn later",
       false,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("Copy trading", {20, 100, 200, 24}));
         ImageContext context({375, 60}, 2);
         context.fill(Color::rgb255(244, 244, 244));
         auto guide = std::make_shared<ImageView>();
         guide->setFrame({0, 90, 375, 60});
         guide->setImage(context.image());
         s->addSubview(guide);
         return s;
       }},
      {"white text on white, no ink to see",
       true,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("Quiz", {20, 100, 200, 24}, Color::white(1)));
         return s;
       }},
      {"attributed white text on white in a label whose own colour is black",
       true,
       [] {
         auto s = whiteScreen();
         auto l = label("", {20, 100, 200, 24});
         l->setAttributedText(AttributedString("Quiz", TextAttributes{.foregroundColor = Color::white(1)}));
         s->addSubview(l);
         return s;
       }},
      {"pale text half under an opaque card, its open half measured",
       true,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("Select all", {20, 100, 200, 24}, Color::rgb255(255, 224, 93)));
         auto card = std::make_shared<View>(Rect{60, 90, 315, 60});
         card->setBackgroundColor(Color::rgb255(244, 244, 244));
         s->addSubview(card);
         return s;
       }},
      {"dark text under a picker's dim laid below the bar",
       false,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("Open: 2323.51", {20, 300, 200, 24}));
         auto dim = std::make_shared<View>(Rect{0, 88, kScreenWidth, kScreenHeight - 88});
         dim->setBackgroundColor(Color::black().withAlpha(0.6));
         s->addSubview(dim);
         return s;
       }},
      {"text all but hidden under a toast whose shadow falls on its open strip",
       false,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("Open price", {20, 300, 200, 16}));
         auto toast = std::make_shared<View>(Rect{15, 303, 345, 90});
         toast->setBackgroundColor(Color::white(1));
         View::Shadow shadow;
         shadow.opacity = 0.3;
         shadow.radius = 6;
         shadow.offset = {0, 0};
         toast->setShadow(shadow);
         s->addSubview(toast);
         return s;
       }},
      {"text passing under a bar whose top hairline is a picture",
       false,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("EURUSD", {20, 726, 200, 22}));
         auto bar = std::make_shared<View>(Rect{0, 729, kScreenWidth, 83});
         bar->setBackgroundColor(Color::white(1));
         s->addSubview(bar);
         ImageContext context({kScreenWidth, 1}, 2);
         context.fill(Color::rgb255(233, 234, 236));
         auto hairline = std::make_shared<ImageView>();
         hairline->setFrame({0, 728, kScreenWidth, 1});  // on the bar's top edge, just above it
         hairline->setImage(context.image());
         s->addSubview(hairline);
         return s;
       }},
      {"a row of pale stars set as attached pictures, no text",
       false,
       [] {
         auto s = whiteScreen();
         auto l = label("", {20, 100, 200, 24});
         AttributedString stars;
         for (int i = 0; i < 3; ++i) {
           stars.append(AttributedString::withAttachment({paleStar(), {0, 0, 14, 14}}));
           stars.append(AttributedString("    "));
         }
         l->setAttributedText(stars);
         s->addSubview(l);
         return s;
       }},
      {"pale text after an attached picture",
       true,
       [] {
         auto s = whiteScreen();
         auto l = label("", {20, 100, 200, 24});
         AttributedString line = AttributedString::withAttachment({paleStar(), {0, 0, 14, 14}});
         line.append(AttributedString(" High", TextAttributes{.foregroundColor = Color::rgb255(185, 190, 195)}));
         l->setAttributedText(line);
         s->addSubview(l);
         return s;
       }},
      {"pale text scrolled under an opaque bar, a sliver of its foot showing",
       false,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("420 chose this", {20, 80, 200, 14}, Color::rgb255(120, 130, 150), 11));
         auto bar = std::make_shared<View>(Rect{0, 0, kScreenWidth, 89});
         bar->setBackgroundColor(Color::white(1));
         s->addSubview(bar);
         return s;
       }},
      {"text at a list's clipped bottom edge, only the tops of its glyphs showing",
       false,
       [] { return textAtListEdge(7, Color::black()); }},
      {"pale text of which two thirds show above a list's clipped edge",
       true,
       [] { return textAtListEdge(14, Color::rgb255(185, 190, 195)); }},
      {"dark text under a small dark see-through pill, no dim",
       true,
       [] {
         auto s = whiteScreen();
         s->addSubview(label("Open: 2323.51", {20, 300, 200, 24}));
         auto pill = std::make_shared<View>(Rect{10, 290, 240, 44});
         pill->setBackgroundColor(Color::black().withAlpha(0.6));
         s->addSubview(pill);
         return s;
       }},
  };
  for (const auto& c : screens) {
    SCOPED_TRACE(c.name);
    auto screen = c.screen();
    const auto found = audit(*screen, {AuditKind::Contrast});
    EXPECT_EQ(found.size(), c.found ? 1u : 0u) << lines(found);
  }
}

// A toast caught mid-way in its fade, and what lies under it, are measured once it has settled.
TEST(ScreenAudit, TextIsMeasuredOnceItsFadeHasSettled) {
  const struct {
    const char* name;
    Color toastText;
    double fadedFor;  // seconds into a one-second fade-in; 1 or more: settled
    size_t findings;
  } cases[] = {
      {"a toast's white text caught mid-fade", Color::white(1), 0.3, 0},
      {"the same toast settled", Color::white(1), 2, 0},
      {"a toast's dim grey text, settled", Color::rgb255(90, 90, 90), 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ScopedManualClock clock;
    auto s = whiteScreen();
    s->addSubview(label("33", {243, 714, 94, 20}));
    auto toast = std::make_shared<View>(Rect{100, 700, 250, 40});
    toast->setBackgroundColor(Color::rgb255(51, 51, 51));
    toast->addSubview(label("Leverage saved", {10, 10, 155, 20}, c.toastText));
    toast->setAlpha(0);
    s->addSubview(toast);
    animate(1, [&] { toast->setAlpha(1); });
    clock.advance(c.fadedFor);
    const auto found = audit(*s, {AuditKind::Contrast});
    EXPECT_EQ(found.size(), c.findings) << lines(found);
  }
}

// The clock of a loaded machine: time passes while work runs, and no timer fires meanwhile.
class LoadedClock final : public foundation::Clock {
 public:
  double now() const override { return now_; }
  double secondsSince1970() const override { return foundation::ManualClock::kDefaultSecondsSince1970 + now_; }
  bool advancesByItself() const override { return false; }
  void pass(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

// A view that takes a second to draw.
class SlowToDraw : public View {
 public:
  SlowToDraw(const Rect& frame, LoadedClock& clock) : View(frame), clock_(clock) {}
  void draw(Canvas&, const Rect&) override { clock_.pass(1); }

 private:
  LoadedClock& clock_;
};

// The toast is drawn half-faded, and by the time the drawing ends its fade is over: the audit
// takes the drawing and the tree at one moment, or it measures the faint drawing as settled text.
TEST(ScreenAudit, AToastDrawnMidFadeIsNotMeasuredOnASlowMachine) {
  testsupport::ScopedManualClock manual;  // empties the run loop around the test
  auto loaded = std::make_shared<LoadedClock>();
  const auto previous = foundation::Clock::setCurrent(loaded);
  auto s = whiteScreen();
  auto toast = std::make_shared<View>(Rect{100, 700, 250, 40});
  toast->setBackgroundColor(Color::rgb255(51, 51, 51));
  toast->addSubview(label("Successful", {10, 10, 155, 20}, Color::white(1)));
  s->addSubview(toast);
  s->addSubview(std::make_shared<SlowToDraw>(Rect{20, 100, 40, 40}, *loaded));
  toast->setAlpha(0);
  animate(0.5, [&] { toast->setAlpha(1); });
  loaded->pass(0.2);
  const auto found = audit(*s, {AuditKind::Contrast});
  toast->removeAllAnimations();
  foundation::Clock::setCurrent(previous);
  EXPECT_TRUE(found.empty()) << lines(found);
}

TEST(ScreenAudit, ADisabledButtonIsFaintOnlyWhereItSaysSo) {
  auto s = whiteScreen();
  auto next = std::make_shared<Button>(Rect{20, 100, 200, 44});
  next->setTitle("Next");
  next->setTitleColor(Color::white(0.8));
  next->setEnabled(false);
  s->addSubview(next);
  const auto found = audit(*s, {AuditKind::Contrast});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "Next");
}

TEST(ScreenAudit, ASecretFieldIsNamedByItsPlaceholderNeverItsText) {
  auto s = whiteScreen();
  auto row = std::make_shared<ScrollView>(Rect{20, 100, 200, 30});
  row->setContentSize({200, 200});  // a list that hides what lies past it: no room to widen the field's reach
  auto field = std::make_shared<TextField>(Rect{0, 0, 200, 30});
  field->setPlaceholder("Password");
  field->setSecureTextEntry(true);
  field->setText("hunter22");
  row->addSubview(field);
  s->addSubview(row);
  const auto found = audit(*s, {AuditKind::TouchTarget});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "Password");
  EXPECT_EQ(found[0].figure, "200x30");
}

// A small control that no touch reaches now is not measured; one that a touch still reaches in part is.
TEST(ScreenAudit, ASmallControlIsMeasuredOnlyWhereATouchReachesIt) {
  struct Case {
    const char* name;
    Rect over;  // a view over the 30-point button at 100,200, taking touches
    bool drawn;  // dark, or clear
    size_t findings;
    Rect button = {};  // a button drawn over that view, where one is
  };
  const Case cases[] = {
      {"under a sheet's dim that leaves the navigation bar free", {0, 64, kScreenWidth, kScreenHeight - 64}, true, 0},
      {"under a chart drawn over the whole of it", {0, 150, kScreenWidth, 300}, true, 0},
      {"under a chart and, at one corner, a button over the chart", {0, 150, kScreenWidth, 300}, true, 0, {120, 220, 44, 44}},
      {"under a clear view that eats its touches", {0, 150, kScreenWidth, 300}, false, 1},
      {"with its right half out from under a panel", {0, 150, 115, 300}, true, 1},
      {"beside a panel", {200, 150, 100, 300}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = whiteScreen();
    auto box = std::make_shared<ScrollView>(Rect{100, 200, 30, 30});  // a list: the button cannot grow past it
    box->setContentSize({30, 200});
    auto toggle = std::make_shared<Button>(Rect{0, 0, 30, 30});
    toggle->setImage(picture());
    toggle->setAccessibilityLabel("Fold");
    box->addSubview(toggle);
    s->addSubview(box);
    auto panel = std::make_shared<View>(c.over);
    if (c.drawn) panel->setBackgroundColor(Color::black().withAlpha(0.4));
    s->addSubview(panel);
    if (!c.button.isEmpty()) {
      auto full = std::make_shared<Button>(c.button);
      full->setImage(picture());
      full->setAccessibilityLabel("Full screen");
      s->addSubview(full);
    }
    EXPECT_EQ(audit(*s, {AuditKind::TouchTarget}).size(), c.findings) << lines(audit(*s, {AuditKind::TouchTarget}));
  }
}

// What a list or a strip can still scroll into view is measured there: a bell in a row that runs
// on under a tab bar, and a strip's last whole item whose area the screen's edge cuts. What no
// scroll mends stays a finding.
TEST(ScreenAudit, AControlIsMeasuredWhereItsListOrStripCanScrollIt) {
  struct Case {
    const char* name;
    double listContent;  // the list's content height (its frame is 212 to 812)
    Rect bar;            // drawn over the list, taking touches
    double stripContent;  // the strip's content width (its frame is the screen's width)
    size_t findings;
  };
  const Case cases[] = {
      {"a bell under a tab bar, the list scrolling on", 1200, {0, 729, kScreenWidth, 83}, 420, 0},
      {"a bell under a tab bar at the list's end", 530, {0, 729, kScreenWidth, 83}, 420, 1},
      {"a bell under a panel over part of the list's end", 1200, {100, 729, 275, 83}, 420, 1},
      {"a strip's item cut by the screen's edge, the strip scrolling on", 530, {}, 420, 0},
      {"a strip's last item cut by the screen's edge", 530, {}, 375, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = whiteScreen();
    auto periods = std::make_shared<ScrollView>(Rect{0, 100, kScreenWidth, 30});
    periods->setContentSize({c.stripContent, 30});
    periods->setShowsHorizontalScrollIndicator(false);
    // Periods 44 points apart, each 24 wide: "1W" ends 9 points before the screen's edge.
    const char* titles[] = {"M30", "1H", "4H", "1D", "1W"};
    for (int i = 0; i < 5; ++i) {
      auto period = std::make_shared<Button>(Rect{166.0 + 44 * i, 0, 24, 30});
      period->setTitle(titles[i]);
      period->setTitleColor(Color::black());
      periods->addSubview(period);
    }
    s->addSubview(periods);
    auto list = std::make_shared<ScrollView>(Rect{0, 212, kScreenWidth, 600});
    list->setContentSize({kScreenWidth, c.listContent});
    auto bell = std::make_shared<Button>(Rect{168, 513, 16, 16});  // from 725 on screen: the bar starts at 729
    bell->setImage(picture());
    bell->setAccessibilityLabel("Reminder");
    list->addSubview(bell);
    s->addSubview(list);
    if (!c.bar.isEmpty()) {
      auto bar = std::make_shared<View>(c.bar);
      bar->setBackgroundColor(Color::white(0.97));
      auto item = std::make_shared<Button>(Rect{150 - c.bar.origin.x, 0, 75, 49});  // over the bell
      item->setTitle("Trade");
      item->setTitleColor(Color::black());
      bar->addSubview(item);
      s->addSubview(bar);
    }
    const auto found = audit(*s, {AuditKind::TouchTarget});
    EXPECT_EQ(found.size(), c.findings) << lines(found);
  }
}
