#pragma once
// A tappable control showing a title, an image and a background image, each chosen by state
// (normal, highlighted, disabled, selected; an unset state falls back to normal), laid out
// with content, title and image insets and the content alignment. The title label and image
// view are its own subviews, made on first use. Main thread only.

#include "UIKit/Views/Control.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <map>
#include <optional>

namespace ui {

class Button : public Control {
 public:
  Button();
  explicit Button(const Rect& frame);

  // Per-state content ------------------------------------------------------------------------
  void setTitle(std::optional<std::string> title, uint8_t state = ControlStateNormal);
  void setAttributedTitle(std::optional<AttributedString> title, uint8_t state = ControlStateNormal);
  void setTitleColor(std::optional<Color> color, uint8_t state = ControlStateNormal);
  void setImage(ImagePtr image, uint8_t state = ControlStateNormal);
  void setBackgroundImage(ImagePtr image, uint8_t state = ControlStateNormal);
  std::optional<std::string> titleForState(uint8_t state) const;
  ImagePtr imageForState(uint8_t state) const;
  ImagePtr backgroundImageForState(uint8_t state) const;
  Color titleColorForState(uint8_t state) const;
  // What shows now.
  std::optional<std::string> currentTitle() const { return titleForState(state()); }
  ImagePtr currentImage() const { return imageForState(state()); }

  // Parts and insets --------------------------------------------------------------------------
  const std::shared_ptr<Label>& titleLabel();
  const std::shared_ptr<ImageView>& imageView();
  const EdgeInsets& contentEdgeInsets() const { return contentInsets_; }
  void setContentEdgeInsets(const EdgeInsets& e);
  void setTitleEdgeInsets(const EdgeInsets& e);
  void setImageEdgeInsets(const EdgeInsets& e);

  void layoutSubviews() override;
  Size sizeThatFits(Size size) const override;
  Size intrinsicContentSize() const override;
  void draw(Canvas& canvas, const Rect& rect) override;
  void didMoveToWindow() override;

 protected:
  void stateChanged() override;

 private:
  template <class T>
  static const T* lookup(const std::map<uint8_t, T>& table, uint8_t state);
  void refresh();
  Size titleSize() const;
  Size imageSize() const;

  std::map<uint8_t, std::string> titles_;
  std::map<uint8_t, AttributedString> attributedTitles_;
  std::map<uint8_t, Color> titleColors_;
  std::map<uint8_t, ImagePtr> images_;
  std::map<uint8_t, ImagePtr> backgrounds_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<ImageView> imageView_;
  EdgeInsets contentInsets_, titleInsets_, imageInsets_;
  std::shared_ptr<cairo_surface_t> shownBackground_;  // the decode last drawn, held while on screen
};

}  // namespace ui
