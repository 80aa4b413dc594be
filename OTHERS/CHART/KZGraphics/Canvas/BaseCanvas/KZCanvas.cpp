#include "CHART/KZGraphics/Canvas/BaseCanvas/KZCanvas.h"

void KZCanvas::addRenderer(std::shared_ptr<KZRenderProtocol> renderer) {
  if (renderer) aryRenderer_.push_back(std::move(renderer));
}

void KZCanvas::removeAllRenderer() { aryRenderer_.clear(); }

void KZCanvas::drawInContext(ui::Canvas& context) const {
  context.save();
  for (const auto& renderer : aryRenderer_) renderer->drawInContext(context);
  context.restore();
}

void KZCanvas::draw(ui::Canvas& canvas, ui::Size size) const {
  if (aryRenderer_.empty()) return;
  canvas.save();
  canvas.clipToRect({0, 0, size.width, size.height});
  drawInContext(canvas);
  canvas.restore();
}
