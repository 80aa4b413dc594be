#pragma once
// A renderer of the chart kit: a small object that paints itself into a canvas layer's context
// (a segment, a grid, a dot, a text box, an axis). It sets the stroke properties it needs and
// leaves the others as the renderer before it in the same pass left them. Owned by the charts
// and held by the canvases that paint it; main thread only.

namespace ui {
class Canvas;
}

class KZRenderProtocol {
 public:
  virtual ~KZRenderProtocol() = default;
  virtual void drawInContext(ui::Canvas& context) = 0;
};
