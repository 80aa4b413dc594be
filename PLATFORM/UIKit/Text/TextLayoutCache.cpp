#include "UIKit/Text/TextLayoutCache.h"

#include "UIKit/Text/TextContext.h"

#include <functional>

namespace ui {
namespace {

void mix(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

TextStyle withoutColor(const TextStyle& style) {
  TextStyle s = style;
  s.color = TextStyle{}.color;
  return s;
}

size_t hashOf(const AttributedString& text, const TextStyle& style, double width) {
  size_t h = std::hash<std::string>{}(text.string());
  mix(h, std::hash<double>{}(width));
  mix(h, std::hash<std::string>{}(style.font.family));
  mix(h, std::hash<double>{}(style.font.pointSize));
  mix(h, size_t(style.font.weight));
  mix(h, size_t(style.alignment) << 8 | size_t(style.lineBreakMode));
  mix(h, size_t(style.numberOfLines));
  mix(h, text.runs().size());
  return h;
}

}  // namespace

TextLayoutCache& TextLayoutCache::shared() {
  // Made after the thread's Pango context, so it is gone before that context is.
  static thread_local TextLayoutCache cache((textContext::pango(), kDefaultCapacity));
  return cache;
}

TextLayoutCache::TextLayoutCache(size_t capacity)
    : capacity_(std::max<size_t>(capacity, 1)), fontsGeneration_(textContext::fontsGeneration()) {}

void TextLayoutCache::clear() {
  entries_.clear();
  index_.clear();
}

std::shared_ptr<const TextLayout> TextLayoutCache::layout(const AttributedString& text, const TextStyle& style,
                                                          double width) {
  if (fontsGeneration_ != textContext::fontsGeneration()) {
    clear();
    fontsGeneration_ = textContext::fontsGeneration();
  }
  const TextStyle key = withoutColor(style);
  const size_t hash = hashOf(text, key, width);
  auto [from, to] = index_.equal_range(hash);
  for (auto it = from; it != to; ++it) {
    Entry& e = *it->second;
    if (e.width == width && e.style == key && e.text == text) {
      entries_.splice(entries_.begin(), entries_, it->second);
      return e.layout;
    }
  }
  entries_.push_front({text, key, width, hash, std::make_shared<const TextLayout>(text, key, width)});
  index_.emplace(hash, entries_.begin());
  while (entries_.size() > capacity_) {
    auto last = std::prev(entries_.end());
    auto [f, t] = index_.equal_range(last->hash);
    for (auto it = f; it != t; ++it)
      if (it->second == last) {
        index_.erase(it);
        break;
      }
    entries_.pop_back();
  }
  return entries_.front().layout;
}

}  // namespace ui
