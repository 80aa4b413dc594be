// Cover: a view drawn later that is not part of a text or a control lies over it (a toast over a
// title, a floating button over a banner, a chip over a price). What lies under a full-window
// layer (a modal's dim, a pushed screen) is left out by the tree itself, as is what waits under a
// backdrop that dims the page below the bars. No cover: a view laid wholly inside a control (its
// decoration, a button on a card), or a line along it (a tab's indicator); a text or a control
// wholly under an opaque view (it is simply not seen); a row of a list that scrolls it out from
// under a bar, or on under its section's held header; a view in the room a text's first-line
// indent leaves for it (a sender's name). A picture view that draws nothing but its picture covers
// only where the picture is placed (an icon centred in a button's wide image frame lies above its
// title, not over it). Over a text, only where its glyphs are: the empty end of a short line (a
// title's under a sheet's close button) is no cover.
#include "UIKit/Audit/AuditChecks.h"

#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace ui {

namespace {

constexpr double kThinnestCover = 2;  // an overlap thinner than this (a hairline, an antialiased edge) is no cover

// A control, or a view a tap recognizer makes one (a banner, a card). A list is none: what it
// shows, its rows' texts and controls, is looked at on its own, and its blank foot hides nothing.
bool isLiveControl(const AuditedView& v) {
  if (!v.interactive || dynamic_cast<const ScrollView*>(v.view)) return false;
  if (auto* control = dynamic_cast<const Control*>(v.view)) return control->isEnabled();
  for (const auto& recognizer : v.view->gestureRecognizers())
    if (recognizer->isEnabled() && dynamic_cast<const TapGestureRecognizer*>(recognizer.get())) return true;
  return false;
}

// At most `bytes` of a text, cut between characters.
std::string shortened(std::string text, size_t bytes) {
  if (text.size() <= bytes) return text;
  size_t cut = bytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "…";
}

bool liesWithin(const Rect& outer, const Rect& inner) {
  return inner.minX() >= outer.minX() && inner.minY() >= outer.minY() && inner.maxX() <= outer.maxX() &&
         inner.maxY() <= outer.maxY();
}

// A section's header or footer that the list holds at its edge, away from its own place, as its
// rows scroll on under it.
bool isHeldSectionEdge(const View& over, const TableView& list) {
  for (int64_t section = 0; section < list.numberOfSections(); ++section) {
    const std::pair<ViewPtr, Rect> edges[] = {
        {list.headerViewForSection(section), list.rectForHeaderInSection(section)},
        {list.footerViewForSection(section), list.rectForFooterInSection(section)}};
    for (const auto& [edge, place] : edges) {
      const bool held = edge && std::abs(edge->frame().minY() - place.minY()) > 0.5;
      if (held && (&over == edge.get() || over.isDescendantOf(*edge))) return true;
    }
  }
  return false;
}

// A list between the text and the view over it can still scroll the text out from under it, and
// so can a list that holds its section's header over its rows.
bool scrollsOutFromUnder(const View& text, const Rect& box, const View& over, const Rect& overBox) {
  const bool overBelow = overBox.origin.y + overBox.size.height / 2 > box.origin.y + box.size.height / 2;
  for (auto v = text.superview(); v; v = v->superview()) {
    auto* list = dynamic_cast<const ScrollView*>(v.get());
    if (!list) continue;
    if (over.isDescendantOf(*list)) {
      auto* table = dynamic_cast<const TableView*>(list);
      if (table && isHeldSectionEdge(over, *table)) return true;
      continue;
    }
    const EdgeInsets in = list->adjustedContentInset();
    const double y = list->contentOffset().y;
    if (overBelow ? y < list->contentSize().height + in.bottom - list->bounds().size.height - 1 : y > -in.top + 1)
      return true;
  }
  return false;
}

// Wholly under an opaque view drawn later, a text or a control is simply not seen (a results list
// over a page, a screen's row over the one it was pushed from), whatever else lies over it as well.
bool hiddenUnderOpaque(const AuditTree& tree, const std::vector<size_t>& drawing, size_t i, const Rect& box) {
  for (size_t j : drawing) {
    if (j <= i || tree.isDescendant(j, i)) continue;
    const AuditedView& c = tree.views()[j];
    if (c.view->presentationBackgroundColor().alpha > 0.99 && liesWithin(c.visible, box)) return true;
  }
  return false;
}

// The room a label's first-line indent leaves, in window coordinates; empty for other texts.
Rect indentRoom(const AuditedView& v) {
  auto* label = dynamic_cast<const Label*>(v.view);
  if (!label) return {};
  const Rect room = label->firstLineIndentBox();
  if (room.isEmpty()) return {};
  const double s = kThinnestCover;
  return label->convertRectTo(room, nullptr).inset({-s, -s, -s, -s});
}

bool isLine(const Rect& r) { return r.size.width < 4 || r.size.height < 4; }

constexpr int kLargestScannedPicture = 512 * 512;  // pixels; a larger picture (a photo) counts whole

// The part of a picture its ink fills, as fractions of its size: its clear margin covers nothing.
Rect inkFraction(const Image& picture) {
  cairo_surface_t* surface = picture.surface();
  const Rect whole{0, 0, 1, 1};
  if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return whole;
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  if (w <= 0 || h <= 0 || w * h > kLargestScannedPicture) return whole;
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) > 12) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
  }
  if (right < 0) return {};
  return {double(left) / w, double(top) / h, double(right + 1 - left) / w, double(bottom + 1 - top) / h};
}

// What a view paints over others, in window coordinates: its shown frame, or for a picture view
// with no fill, border or layers of its own, the part of it its picture's ink is placed in.
Rect coveringBox(const AuditedView& c) {
  auto* image = dynamic_cast<const ImageView*>(c.view);
  if (!image || !image->image() || image->image()->isResizable() || image->presentationBackgroundColor().alpha > 0.02 ||
      image->borderWidth() > 0 || !image->sublayers().empty())
    return c.visible;
  const Rect placed = placeContent(image->image()->size(), image->bounds(), image->contentMode());
  const Rect ink = inkFraction(*image->image());
  if (ink.isEmpty()) return {};
  const Rect inked{placed.minX() + ink.minX() * placed.size.width, placed.minY() + ink.minY() * placed.size.height,
                   ink.size.width * placed.size.width, ink.size.height * placed.size.height};
  return image->convertRectTo(inked, nullptr).intersection(c.visible);
}

// Whether any of `overlap` (window coordinates) lies on a label's laid-out glyphs, sampled every
// two points (a glyph's advance and its line's height are wider). Any other text's box is all glyphs.
bool overlapsGlyphs(const AuditedView& v, const Rect& overlap) {
  auto* label = dynamic_cast<const Label*>(v.view);
  if (!label) return true;
  const Rect r = label->convertRectFrom(overlap, nullptr);
  for (double y = r.minY() + 1; y < r.maxY(); y += 2)
    for (double x = r.minX() + 1; x < r.maxX(); x += 2)
      if (label->characterIndexAtPoint({x, y})) return true;
  return false;
}

}  // namespace

void checkCover(const AuditTree& tree, std::vector<AuditFinding>& out) {
  const auto& views = tree.views();
  std::vector<size_t> drawing;
  for (size_t j = tree.firstShown(); j < views.size(); ++j)
    if (views[j].draws && !views[j].visible.isEmpty()) drawing.push_back(j);
  std::vector<Rect> covering(views.size());
  for (size_t j : drawing) covering[j] = coveringBox(views[j]);
  for (size_t i = tree.firstShown(); i < views.size(); ++i) {
    const AuditedView& v = views[i];
    if (v.visible.isEmpty() || v.dimmed) continue;
    const bool text = auditShowsText(v), control = !text && isLiveControl(v);
    if (!text && !control) continue;
    const Rect box = text ? auditTextBox(v).intersection(v.visible) : v.visible;
    if (box.isEmpty() || hiddenUnderOpaque(tree, drawing, i, box)) continue;
    const Rect indent = text ? indentRoom(v) : Rect{};
    const AuditedView* worst = nullptr;
    Rect worstOverlap;
    for (size_t j : drawing) {
      if (j <= i || tree.isDescendant(j, i)) continue;
      const AuditedView& c = views[j];
      const Rect overlap = covering[j].intersection(box);
      if (overlap.size.width < kThinnestCover || overlap.size.height < kThinnestCover) continue;
      if (control && (liesWithin(v.visible, c.visible) || isLine(c.visible))) continue;
      if (!indent.isEmpty() && liesWithin(indent, overlap)) continue;
      if (scrollsOutFromUnder(*v.view, box, *c.view, c.visible)) continue;
      if (text && !overlapsGlyphs(v, overlap)) continue;
      if (!worst || overlap.size.width * overlap.size.height > worstOverlap.size.width * worstOverlap.size.height) {
        worst = &c;
        worstOverlap = overlap;
      }
    }
    if (!worst) continue;
    char size[48];
    std::snprintf(size, sizeof size, " by %.0fx%.0f", worstOverlap.size.width, worstOverlap.size.height);
    out.push_back(makeFinding(AuditKind::Cover, v,
                              "under " + auditClassName(*worst->view) + " \"" + shortened(auditText(*worst->view), 40) +
                                  "\"" + size));
  }
}

}  // namespace ui
