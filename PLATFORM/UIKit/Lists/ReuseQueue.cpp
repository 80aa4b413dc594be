#include "UIKit/Lists/ReuseQueue.h"

namespace ui {

void ReuseQueue::registerFactory(const std::string& identifier, Factory factory) {
  if (factory) factories_[identifier] = std::move(factory);
  else factories_.erase(identifier);
}

std::shared_ptr<ReusableView> ReuseQueue::dequeue(const std::string& identifier) {
  if (auto it = parked_.find(identifier); it != parked_.end() && !it->second.empty()) {
    auto view = std::move(it->second.back());
    it->second.pop_back();
    view->prepareForReuse();
    return view;
  }
  auto f = factories_.find(identifier);
  if (f == factories_.end()) return nullptr;
  auto view = f->second(identifier);
  if (!view) return nullptr;
  ++created_;
  // A factory that leaves its view unnamed still gets it back when it scrolls away.
  if (view->reuseIdentifier().empty()) view->setReuseIdentifier(identifier);
  return view;
}

void ReuseQueue::enqueue(std::shared_ptr<ReusableView> view) {
  if (!view || view->reuseIdentifier().empty()) return;
  parked_[view->reuseIdentifier()].push_back(std::move(view));
}

size_t ReuseQueue::parkedCount() const {
  size_t n = 0;
  for (auto& [id, views] : parked_) n += views.size();
  return n;
}

}  // namespace ui
