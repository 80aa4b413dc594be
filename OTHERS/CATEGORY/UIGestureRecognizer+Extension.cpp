#include "CATEGORY/UIGestureRecognizer+Extension.h"

#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <map>

namespace {

// One block per recogniser, kept with the target that runs it.
struct BlockTarget {
  std::weak_ptr<ui::GestureRecognizer> owner;  // tells a reused address from the recogniser itself
  std::shared_ptr<std::function<void()>> block = std::make_shared<std::function<void()>>();
  ui::GestureRecognizer::ActionId id = 0;
};

bool sameOwner(const std::weak_ptr<ui::GestureRecognizer>& a, const std::weak_ptr<ui::GestureRecognizer>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

std::map<const ui::GestureRecognizer*, BlockTarget>& targets() {
  static std::map<const ui::GestureRecognizer*, BlockTarget> table;
  return table;
}

}  // namespace

void ov_addActionWithClosure(ui::GestureRecognizer& recognizer, std::function<void()> block) {
  auto& table = targets();
  std::erase_if(table, [](const auto& kv) { return kv.second.owner.expired(); });
  const std::weak_ptr<ui::GestureRecognizer> owner = recognizer.weak_from_this();
  auto& entry = table[&recognizer];
  if (!sameOwner(entry.owner, owner)) entry = BlockTarget{owner};
  *entry.block = std::move(block);
  if (entry.id != 0) return;
  std::weak_ptr<std::function<void()>> weak = entry.block;
  entry.id = recognizer.addTarget([weak](ui::GestureRecognizer& r) {
    auto block = weak.lock();
    if (!block || !*block) return;
    if (dynamic_cast<ui::LongPressGestureRecognizer*>(&r) && r.state() != ui::GestureRecognizerState::Began) return;
    auto copy = *block;
    copy();
  });
}

void ov_addActionWithClosure(ui::View& view, std::function<void()> block) {
  view.setUserInteractionEnabled(true);
  view.addGestureRecognizer(ov_recognizerWithClosure<ui::TapGestureRecognizer>(std::move(block)));
}

void ov_addLongPressActionWithClosure(ui::View& view, std::function<void()> block) {
  view.setUserInteractionEnabled(true);
  view.addGestureRecognizer(ov_recognizerWithClosure<ui::LongPressGestureRecognizer>(std::move(block)));
}
