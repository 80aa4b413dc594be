#include "UIKit/Views/SkeletonPlaceholder.h"

#include <memory>

namespace ui {

namespace {
const char kSkeletonKey = 0;

// Grey bars as wide as the list, one per row height, drawn over everything the list shows.
class SkeletonView : public View {
 public:
  void draw(Canvas& canvas, const Rect& rect) override {
    View::draw(canvas, rect);
    canvas.setFillColor(Color::rgb255(236, 237, 240));
    for (double y = 16; y + 12 < bounds().size.height; y += 64) {
      canvas.fillRect({{15, y}, {bounds().size.width * 0.6, 12}});
      canvas.fillRect({{15, y + 22}, {bounds().size.width * 0.4, 10}});
    }
  }
};
}  // namespace

void startSkeleton(View& list) {
  if (isSkeletonActive(list)) return;
  auto cover = std::make_shared<SkeletonView>();
  cover->setBackgroundColor(list.backgroundColor().alpha > 0 ? list.backgroundColor() : Color::white(1));
  cover->setFrame(list.bounds());
  cover->setUserInteractionEnabled(false);
  list.addSubview(cover);
  list.setAssociatedObject(&kSkeletonKey, cover);
}

void endSkeleton(View& list) {
  if (auto cover = std::static_pointer_cast<View>(list.associatedObject(&kSkeletonKey))) cover->removeFromSuperview();
  list.setAssociatedObject(&kSkeletonKey, nullptr);
}

bool isSkeletonActive(const View& list) { return list.associatedObject(&kSkeletonKey) != nullptr; }

}  // namespace ui
