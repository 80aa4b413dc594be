#include "UIKit/Audit/AuditTree.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/TextField.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

namespace ui {

namespace {

constexpr double kFaint = 0.02;  // an alpha below this draws nothing a user sees
constexpr double kTallestStrip = 64;  // a sideways scroller taller than this pages screens, not items

bool drawsItself(const View& view) {
  if (view.presentationBackgroundColor().alpha > kFaint) return true;
  if (view.borderWidth() > 0 && view.borderColor().alpha > kFaint) return true;
  if (!view.sublayers().empty()) return true;
  if (auto* label = dynamic_cast<const Label*>(&view)) return !label->text().empty();
  if (auto* image = dynamic_cast<const ImageView*>(&view)) return image->image() != nullptr;
  if (auto* field = dynamic_cast<const TextField*>(&view)) return !field->text().empty() || !field->placeholder().empty();
  return false;
}

// A translucent dark fill across the window that takes touches and shows nothing of its own: the
// backdrop of a layer the page waits behind (a toast or a banner is narrower or holds its text).
bool isBackdrop(const AuditedView& v, const Rect& window) {
  constexpr double kFaintestDim = 0.2, kDarkest = 0.2;
  const Color c = v.view->presentationBackgroundColor();
  return v.interactive && v.view->subviews().empty() && !dynamic_cast<const Label*>(v.view) &&
         v.visible.minX() <= window.minX() + 0.5 && v.visible.maxX() >= window.maxX() - 0.5 &&
         c.alpha >= kFaintestDim && c.alpha <= 0.99 && c.red <= kDarkest && c.green <= kDarkest && c.blue <= kDarkest;
}

bool covers(const Rect& outer, const Rect& inner) {
  constexpr double slack = 0.5;
  return outer.minX() <= inner.minX() + slack && outer.minY() <= inner.minY() + slack &&
         outer.maxX() >= inner.maxX() - slack && outer.maxY() >= inner.maxY() - slack;
}

// Whether `rects` together leave no part of `area` uncovered (banded by their top and bottom edges).
bool tile(const std::vector<Rect>& rects, const Rect& area) {
  constexpr double slack = 0.5;
  std::vector<double> edges{area.minY(), area.maxY()};
  for (const Rect& r : rects) edges.insert(edges.end(), {r.minY(), r.maxY()});
  std::sort(edges.begin(), edges.end());
  for (size_t e = 0; e + 1 < edges.size(); ++e) {
    const double top = std::max(edges[e], area.minY()), bottom = std::min(edges[e + 1], area.maxY());
    if (bottom - top <= slack) continue;
    const double middle = (top + bottom) / 2;
    std::vector<std::pair<double, double>> spans;
    for (const Rect& r : rects)
      if (r.minY() <= middle && r.maxY() >= middle) spans.emplace_back(r.minX(), r.maxX());
    std::sort(spans.begin(), spans.end());
    double reached = area.minX();
    for (const auto& [left, right] : spans)
      if (left <= reached + slack) reached = std::max(reached, right);
    if (reached < area.maxX() - slack) return false;
  }
  return true;
}

}  // namespace

// A screen drawn as pieces, a bar on top and its page below, with no one view across the window:
// its opaque pieces, drawn whole, together hide all drawn before it.
bool AuditTree::opaquePiecesCoverWindow(size_t index) const {
  const View* layer = views_[index].view;
  std::vector<Rect> opaque;
  for (size_t i = index + 1; i < views_.size(); ++i) {
    const AuditedView& piece = views_[i];
    if (piece.visible.isEmpty() || piece.view->presentationBackgroundColor().alpha < 0.99 ||
        piece.view->cornerRadius() > 0)
      continue;
    double alpha = layer->presentationAlpha();
    for (const View* v = piece.view; v && v != layer; v = v->superview().get()) alpha *= v->presentationAlpha();
    if (alpha >= 0.99) opaque.push_back(piece.visible);
  }
  return tile(opaque, window_);
}

AuditTree::AuditTree(View& root) {
  window_ = root.convertRectTo(root.bounds(), nullptr);
  walk(root, Clip{window_, false, nullptr}, true);
  markDimmed();
}

void AuditTree::markDimmed() {
  for (size_t d = firstShown_; d < views_.size(); ++d) {
    if (!isBackdrop(views_[d], window_) || views_[d].visible.isEmpty()) continue;
    for (size_t i = firstShown_; i < d; ++i)
      if (!isDescendant(d, i) && covers(views_[d].visible, views_[i].visible)) views_[i].dimmed = true;
  }
}

void AuditTree::walk(View& view, const Clip& clip, bool interactive) {
  if (view.isHidden() || view.presentationAlpha() < kFaint) return;
  const size_t index = views_.size();
  AuditedView v;
  v.view = &view;
  v.frame = view.convertRectTo(view.bounds(), nullptr);
  v.visible = v.frame.intersection(clip.rect);
  v.interactive = interactive && view.isUserInteractionEnabled();
  v.draws = drawsItself(view);
  v.strip = clip.strip;
  v.clippedByScroll = clip.scroll;
  views_.push_back(v);
  // A later full-window layer hides all drawn before it (a pushed screen, a modal's dim).
  if (index > 0 && v.draws && view.presentationBackgroundColor().alpha > kFaint && covers(v.frame, window_))
    firstShown_ = index;
  Clip inner = clip;
  if (view.clipsToBounds() || view.maskLayer()) {
    if (v.visible.isEmpty()) {
      views_.back().subtreeEnd = views_.size();
      return;
    }
    auto* scroll = dynamic_cast<const ScrollView*>(&view);
    inner.rect = v.visible;
    // A card that a list has partly scrolled away clips its texts where the list does: still scrolling.
    inner.scroll = scroll != nullptr || (clip.scroll && v.visible != v.frame);
    if (scroll) {
      const Size size = view.bounds().size;
      inner.strip = scroll->contentSize().width > size.width + 1 && size.height <= kTallestStrip ? scroll : nullptr;
    }
  }
  for (const ViewPtr& child : view.subviews()) walk(*child, inner, v.interactive);
  views_[index].subtreeEnd = views_.size();
  if (index > 0 && firstShown_ < index && covers(v.frame, window_) && opaquePiecesCoverWindow(index))
    firstShown_ = index;
}

std::string auditClassName(const View& view) {
  const char* mangled = typeid(view).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string auditText(const View& view) {
  if (auto* label = dynamic_cast<const Label*>(&view); label && !label->text().empty()) return label->text();
  if (auto* button = dynamic_cast<const Button*>(&view)) {
    if (auto title = button->currentTitle(); title && !title->empty()) return *title;
  }
  if (auto* field = dynamic_cast<const TextField*>(&view)) {
    if (!field->text().empty() && !field->isSecureTextEntry()) return field->text();
    if (!field->placeholder().empty()) return field->placeholder();
  }
  return view.accessibilityLabel();
}

AuditFinding makeFinding(AuditKind kind, const AuditedView& v, std::string figure) {
  return AuditFinding{kind, auditClassName(*v.view), auditText(*v.view), v.frame, std::move(figure)};
}

}  // namespace ui
