#include "Foundation/JsonDocument.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace foundation {

std::optional<std::string_view> JsonNumberLiterals::find(const boost::json::value& number) const {
  const auto* where = &number;
  std::less<const boost::json::value*> before;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), where,
                             [&](const Entry& e, const boost::json::value* p) { return before(e.where, p); });
  if (it == entries_.end() || it->where != where) return std::nullopt;
  return std::string_view(chars_.data() + it->offset, it->size);
}

void JsonNumberLiterals::add(const boost::json::value* where, std::string_view literal) {
  // Offsets are 32-bit; beyond that (a text of gigabytes) numbers print from their values.
  if (chars_.size() + literal.size() > std::numeric_limits<std::uint32_t>::max()) return;
  entries_.push_back({where, static_cast<std::uint32_t>(chars_.size()), static_cast<std::uint32_t>(literal.size())});
  chars_.insert(chars_.end(), literal.begin(), literal.end());
}

void JsonNumberLiterals::seal() {
  std::less<const boost::json::value*> before;
  auto byAddress = [&](const Entry& a, const Entry& b) { return before(a.where, b.where); };
  // Numbers of one container come in address order already.
  if (!std::is_sorted(entries_.begin(), entries_.end(), byAddress)) std::sort(entries_.begin(), entries_.end(), byAddress);
}

void JsonNumberLiterals::clear() {
  entries_.clear();
  chars_.clear();
}

JsonDocument::JsonDocument() : root_(std::in_place) {}

JsonDocument::JsonDocument(JsonDocument&& other) noexcept
    : root_(std::in_place, std::move(*other.root_)),
      rootLiteral_(std::move(other.rootLiteral_)),
      literals_(std::move(other.literals_)) {}

JsonDocument& JsonDocument::operator=(JsonDocument&& other) noexcept {
  if (this != &other) {
    root_.reset();
    root_.emplace(std::move(*other.root_));
    rootLiteral_ = std::move(other.rootLiteral_);
    literals_ = std::move(other.literals_);
  }
  return *this;
}

std::optional<std::string_view> JsonDocument::literalOf(const boost::json::value& number) const {
  if (&number == &*root_) {
    if (rootLiteral_) return std::string_view(*rootLiteral_);
    return std::nullopt;
  }
  return literals_.find(number);
}

boost::json::value JsonDocument::takeOut(const boost::json::value& part) {
  // The tree is built on the default resource, so the move steals the part's storage.
  return std::move(const_cast<boost::json::value&>(part));
}

}  // namespace foundation
