#pragma once
// Title-value views: a caption and a figure as one pair, horizontal (caption on the left in a
// share of the width, figure right-aligned up to the right edge) or vertical (caption above,
// figure below, both centred). The layout is fixed when the views are built, from the direction
// and configuration in force then; afterwards only setTitleLabelWidthPercent, setSpacing and the
// image setters move things. The spaced variant keeps a gap instead of a share; the image variant
// adds a small tappable image after the caption and after the figure. Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVApplicationTitleValueViewConfig {
 public:
  double titleLabelWidhtPercent = 0;
  double titleLabelXpadding = 0;
  double valueLabelXpadding = 0;
};

class OVTitleValueView : public ui::View {
 public:
  // Creation: each builds the views once the object is owned ---
  template <class T = OVTitleValueView>
  static std::shared_ptr<T> initWithFrame(const ui::Rect& frame, int64_t direction = 0,
                                          std::shared_ptr<OVApplicationTitleValueViewConfig> config = nullptr) {
    auto view = std::make_shared<T>();
    view->setFrame(frame);
    OVTitleValueView& built = *view;
    built.direction_ = direction;
    built.config_ = std::move(config);
    built.setupViews();
    built.didInitWithFrameDirection();
    return view;
  }
  template <class T = OVTitleValueView>
  static std::shared_ptr<T> initWithDirection(int64_t direction, const std::string& title, const ui::Font& titleFont,
                                              const ui::Color& titleColor, ui::TextAlignment titleAlign,
                                              const std::string& value, const ui::Font& valueFont,
                                              const ui::Color& valueColor, ui::TextAlignment valueAlign) {
    auto view = std::make_shared<T>();
    OVTitleValueView& built = *view;
    built.direction_ = direction;
    built.setupViews();
    built.applyStyle(title, titleFont, titleColor, titleAlign, value, valueFont, valueColor, valueAlign);
    return view;
  }

  void setTitle(const std::string& title, const std::string& value);

  // 1 vertical; anything else horizontal. Stores only.
  int64_t direction() const { return direction_; }
  void setDirection(int64_t d) { direction_ = d; }
  // Made on first use with 0.45, 4 and 0. Stores only.
  const std::shared_ptr<OVApplicationTitleValueViewConfig>& config();
  void setConfig(std::shared_ptr<OVApplicationTitleValueViewConfig> c) { config_ = std::move(c); }
  double titleLabelWidthPercent() { return config()->titleLabelWidhtPercent; }
  // On a horizontal view (and a share of 0 or more) the caption takes the new share at once.
  virtual void setTitleLabelWidthPercent(double percent);

  const std::shared_ptr<ui::Label>& titleLabel();
  const std::shared_ptr<ui::Label>& valueLabel();

  void layoutSubviews() override;

 protected:
  virtual void setupViews();
  virtual void didInitWithFrameDirection() {}
  double captionShare_ = 0, captionPadding_ = 0, valuePadding_ = 0;
  bool builtVertical_ = false;
  int64_t direction_ = 0;

 private:
  void applyStyle(const std::string& title, const ui::Font& titleFont, const ui::Color& titleColor,
                  ui::TextAlignment titleAlign, const std::string& value, const ui::Font& valueFont,
                  const ui::Color& valueColor, ui::TextAlignment valueAlign);
  std::shared_ptr<OVApplicationTitleValueViewConfig> config_;
  std::shared_ptr<ui::Label> titleLabel_, valueLabel_;
};

class OVTitleValueNewView : public OVTitleValueView {
 public:
  double spacing() const { return spacing_; }
  // On a vertical view the figure moves to the new gap; a horizontal one keeps its built gap.
  void setSpacing(double spacing);
  void setTitleLabelWidthPercent(double percent) override;
  void layoutSubviews() override;
  ui::Size intrinsicContentSize() const override;
  ui::Size intrinsicContentSizeForWidth(double width) const override;

 protected:
  void setupViews() override;
  void didInitWithFrameDirection() override { setSpacing(5); }
  // A label's height at `width`: its one line, or its wrapped lines when it may take more.
  static double heightAt(ui::Label& label, double width);
  double spacing_ = 0;
  double builtSpacing_ = 0;
};

class OVTitleValueImageView : public OVTitleValueNewView {
 public:
  void setTitleImage(ui::ImagePtr image, ui::Size size, double padding, std::function<void()> block);
  void setValueImage(ui::ImagePtr image, ui::Size size, double padding, std::function<void()> block);
  void layoutSubviews() override;

  std::function<void()> titleImageBlock;
  std::function<void()> valueImageBlock;
  std::shared_ptr<ui::ImageView> titleImageView;
  std::shared_ptr<ui::ImageView> valueImageView;

 protected:
  void setupViews() override;

 private:
  ui::Size titleImageSize_, valueImageSize_;
  double titleImageGap_ = 0, valueImageGap_ = 0;
  double builtWidth_ = 0;
};
