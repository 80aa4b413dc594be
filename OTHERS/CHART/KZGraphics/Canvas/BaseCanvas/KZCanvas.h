#pragma once
// A layer that paints an ordered list of renderers into its own content at every redisplay, the
// whole list in one pass with the graphics state saved around it (not around each renderer, so a
// dash one renderer sets holds for the next), clipped to its bounds. Changing a renderer redraws
// nothing until the owner calls setNeedsDisplay. Owned by its view; main thread only.

#include "CHART/KZGraphics/Canvas/BaseCanvas/KZRenderProtocol.h"
#include "UIKit/Drawing/Layer.h"

#include <memory>
#include <vector>

class KZCanvas : public ui::Layer {
 public:
  KZCanvas() = default;

  // Kept for the charts that set it; these layers never animate implicitly anyway.
  bool isCloseDisableActions() const { return isCloseDisableActions_; }
  void setIsCloseDisableActions(bool value) { isCloseDisableActions_ = value; }

  // The drawing list, in painting order; a renderer may be in it more than once.
  const std::vector<std::shared_ptr<KZRenderProtocol>>& aryRenderer() const { return aryRenderer_; }
  void addRenderer(std::shared_ptr<KZRenderProtocol> renderer);
  void removeAllRenderer();
  // Marks the layer's view for redisplay; the next pass paints the whole list.
  void setNeedsDisplay() { changed(); }

  void drawInContext(ui::Canvas& context) const;
  void draw(ui::Canvas& canvas, ui::Size size) const override;

 private:
  bool isCloseDisableActions_ = false;
  std::vector<std::shared_ptr<KZRenderProtocol>> aryRenderer_;
};

