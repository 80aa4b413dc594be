#pragma once
// Recently used text layouts by (text with its attributes, font and paragraph settings, width),
// so views and charts that draw the same texts frame after frame lay each out once. The colour
// is not part of the key: layouts take it when drawn. Bounded (least recently used go first)
// and emptied when the installed fonts change. One per thread, as the Pango context is; used on
// the main thread.

#include "UIKit/Text/TextLayout.h"

#include <cstddef>
#include <list>
#include <memory>
#include <unordered_map>

namespace ui {

class TextLayoutCache {
 public:
  static constexpr size_t kDefaultCapacity = 256;

  static TextLayoutCache& shared();
  explicit TextLayoutCache(size_t capacity = kDefaultCapacity);
  TextLayoutCache(const TextLayoutCache&) = delete;
  TextLayoutCache& operator=(const TextLayoutCache&) = delete;

  // The layout, made now when not held; stays valid while the caller keeps it.
  std::shared_ptr<const TextLayout> layout(const AttributedString& text, const TextStyle& style, double width);

  size_t size() const { return entries_.size(); }
  size_t capacity() const { return capacity_; }
  void clear();

 private:
  struct Entry {
    AttributedString text;
    TextStyle style;  // colour left at its default
    double width;
    size_t hash;
    std::shared_ptr<const TextLayout> layout;
  };
  size_t capacity_;
  unsigned fontsGeneration_;
  std::list<Entry> entries_;  // most recent first
  std::unordered_multimap<size_t, std::list<Entry>::iterator> index_;
};

}  // namespace ui
