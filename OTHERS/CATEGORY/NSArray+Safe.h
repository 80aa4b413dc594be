#pragma once
// Safe element access, mapping and emptiness tests on lists. No state; any thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The element at `index`, or none for a negative index or one at or past the end.
template <class T>
std::optional<T> ov_objectOnIndex(const std::vector<T>& list, int64_t index) {
  if (static_cast<uint64_t>(index) >= list.size()) return std::nullopt;
  return list[static_cast<size_t>(index)];
}

// Each element through `block`; elements it answers none for are left out.
template <class T, class F>
auto ov_map(const std::vector<T>& list, F&& block) {
  using R = typename std::invoke_result_t<F, const T&>::value_type;
  std::vector<R> out;
  out.reserve(list.size());
  for (const auto& element : list)
    if (auto mapped = block(element)) out.push_back(std::move(*mapped));
  return out;
}

template <class T>
bool isEmpty(const std::vector<T>& list) { return list.empty(); }
template <class T>
bool isNotEmpty(const std::vector<T>& list) { return !isEmpty(list); }
