#pragma once
// A chat avatar: a round picture inside a round grey ground, with an optional coloured ring of
// `bordering` points. Owned by its row; main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVIMHeadImageView : public ui::View {
 public:
  static std::shared_ptr<OVIMHeadImageView> create();

  std::shared_ptr<ui::ImageView> imageView() const { return imageView_.lock(); }
  double bordering = 0;
  // The ring's colour and width.
  void setColor(const ui::Color& color, double bording);
  void layoutSubviews() override;

 private:
  std::weak_ptr<ui::ImageView> imageView_;  // held as a subview
};
