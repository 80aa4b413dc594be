#pragma once
// The registered factories and the parked views of one list, by reuse identifier. A list owns
// one per kind of view it reuses (cells, headers, each supplementary kind). Main thread only.

#include "UIKit/Lists/ReusableView.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

class ReuseQueue {
 public:
  using Factory = std::function<std::shared_ptr<ReusableView>(const std::string& reuseIdentifier)>;

  ReuseQueue() = default;
  ReuseQueue(const ReuseQueue&) = delete;
  ReuseQueue& operator=(const ReuseQueue&) = delete;

  // An empty factory removes the registration.
  void registerFactory(const std::string& identifier, Factory factory);
  bool isRegistered(const std::string& identifier) const { return factories_.count(identifier) != 0; }

  // A parked view (after prepareForReuse), else a new one from the factory, else nothing.
  std::shared_ptr<ReusableView> dequeue(const std::string& identifier);
  // Parks a view for later; views without an identifier are not kept.
  void enqueue(std::shared_ptr<ReusableView> view);
  size_t parkedCount() const;
  // Views the factories made so far (tests and benchmarks watch reuse with it).
  size_t createdCount() const { return created_; }

 private:
  std::unordered_map<std::string, Factory> factories_;
  std::unordered_map<std::string, std::vector<std::shared_ptr<ReusableView>>> parked_;
  size_t created_ = 0;
};

}  // namespace ui
