#pragma once
// Moving one element of a list to another position (reordering rows). No state; the caller's thread.

#include <cstddef>
#include <utility>
#include <vector>

// Removes the element at `from` and inserts it at `to` when both are positions of the list and
// differ; otherwise leaves the list as it is.
template <class T, class A>
void mx_moveObjectAtIndex(std::vector<T, A>& list, std::size_t from, std::size_t to) {
  if (from >= list.size() || to >= list.size() || from == to) return;
  T element = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(element));
}
