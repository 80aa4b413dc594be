#include "UIKit/Views/SkeletonPlaceholder.h"

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace ui {

namespace {
const char kSkeletonKey = 0;
const char kSkeletonShapeKey = 0;

struct ShapeHolder {
  SkeletonRowShape shape;
};

// Grey bars drawn over everything the list shows: the list's row shape once per row, or generic
// bars as wide as the list.
class SkeletonView : public View {
 public:
  explicit SkeletonView(std::optional<SkeletonRowShape> shape) : shape_(std::move(shape)) {}
  void draw(Canvas& canvas, const Rect& rect) override {
    View::draw(canvas, rect);
    canvas.setFillColor(Color::rgb255(236, 237, 240));
    const double height = bounds().size.height;
    if (shape_ && shape_->rowHeight > 0 && !shape_->blocks.empty()) {
      for (double y = 0; y < height; y += shape_->rowHeight)
        for (const Rect& block : shape_->blocks)
          canvas.fill(Path::roundedRect({{block.origin.x, y + block.origin.y}, block.size}, shape_->cornerRadius));
      return;
    }
    for (double y = 16; y + 12 < height; y += 64) {
      canvas.fillRect({{15, y}, {bounds().size.width * 0.6, 12}});
      canvas.fillRect({{15, y + 22}, {bounds().size.width * 0.4, 10}});
    }
  }

 private:
  std::optional<SkeletonRowShape> shape_;
};

void collectBlocks(const View& view, const View& row, double rowWidth, std::vector<Rect>& out) {
  for (const auto& sub : view.subviews()) {
    if (sub->isHidden() || sub->alpha() <= 0) continue;
    Rect r = sub->convertRectTo(sub->bounds(), &row);
    if (const auto* label = dynamic_cast<const Label*>(sub.get())) {
      if (r.size.width < 1) {
        r.size.width = rowWidth * 0.4;
        // A right-aligned label grows leftwards from its right edge.
        if (label->textAlignment() == TextAlignment::Right) r.origin.x -= r.size.width;
      }
      if (r.size.height < 1) r.size.height = label->font().pointSize;
      out.push_back(r);
    } else if (dynamic_cast<const ImageView*>(sub.get()) || dynamic_cast<const Button*>(sub.get())) {
      if (r.size.width >= 1 && r.size.height >= 1) out.push_back(r);
    } else {
      collectBlocks(*sub, row, rowWidth, out);
    }
  }
}
}  // namespace

void startSkeleton(View& list) {
  if (isSkeletonActive(list)) return;
  std::optional<SkeletonRowShape> shape;
  if (const auto* given = skeletonRowShape(list)) shape = *given;
  auto cover = std::make_shared<SkeletonView>(std::move(shape));
  cover->setBackgroundColor(list.backgroundColor().alpha > 0 ? list.backgroundColor() : Color::white(1));
  // From where the rows start, so a table header stays in sight.
  Rect frame = list.bounds();
  if (shape) {
    const double bottom = frame.maxY();
    frame.origin.y = std::min(std::max(frame.origin.y, shape->top), bottom);
    frame.size.height = bottom - frame.origin.y;
  }
  cover->setFrame(frame);
  cover->setUserInteractionEnabled(false);
  list.addSubview(cover);
  list.setAssociatedObject(&kSkeletonKey, cover);
}

void endSkeleton(View& list) {
  if (auto cover = std::static_pointer_cast<View>(list.associatedObject(&kSkeletonKey))) cover->removeFromSuperview();
  list.setAssociatedObject(&kSkeletonKey, nullptr);
}

bool isSkeletonActive(const View& list) { return list.associatedObject(&kSkeletonKey) != nullptr; }

void setSkeletonRowShape(View& list, SkeletonRowShape shape) {
  list.setAssociatedObject(&kSkeletonShapeKey, std::make_shared<ShapeHolder>(ShapeHolder{std::move(shape)}));
}

const SkeletonRowShape* skeletonRowShape(const View& list) {
  auto holder = std::static_pointer_cast<ShapeHolder>(list.associatedObject(&kSkeletonShapeKey));
  return holder ? &holder->shape : nullptr;
}

SkeletonRowShape skeletonRowShapeOf(View& row, Size size) {
  row.setFrame({{0, 0}, size});
  row.layoutIfNeeded();
  SkeletonRowShape shape;
  shape.rowHeight = size.height;
  collectBlocks(row, row, size.width, shape.blocks);
  return shape;
}

}  // namespace ui
