#pragma once
// The bar at the bottom of a tab bar controller: one tappable tab per item (image over title,
// badge and dot at the image's top right), the selected one in the tint colour, over a
// background (colour, image or an appearance object) with a shadow line along its top. It
// reaches down over the home-indicator area. Owned by its controller, which it tells about the
// user's taps. Main thread only.

#include "UIKit/Views/Control.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TabBarItem.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// Height of the tabs, above the bottom safe-area inset.
inline constexpr double kTabBarHeight = 49;

struct TabBarAppearance {
  std::optional<Color> backgroundColor;
  ImagePtr backgroundImage;
  ImagePtr shadowImage;
  TextAttributes normalTitleTextAttributes;
  TextAttributes selectedTitleTextAttributes;
  friend bool operator==(const TabBarAppearance&, const TabBarAppearance&) = default;
};

class TabBar : public View {
 public:
  // One tab on the bar; a tap (touch up inside) selects it.
  class ItemView : public Control {
   public:
    static std::shared_ptr<ItemView> create();
    const std::shared_ptr<ImageView>& imageView() const { return image_; }
    const std::shared_ptr<Label>& titleLabel() const { return title_; }
    const std::shared_ptr<Label>& badgeView() const { return badge_; }
    const std::shared_ptr<View>& badgeDotView() const { return dot_; }
    void layoutSubviews() override;

   private:
    ItemView() = default;
    void setUp();
    std::shared_ptr<ImageView> image_;
    std::shared_ptr<Label> title_, badge_;
    std::shared_ptr<View> dot_;
  };

  // Ready with its parts (a view takes subviews only once a shared_ptr holds it).
  static std::shared_ptr<TabBar> create();

  // Items ----------------------------------------------------------------------------------
  const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<TabBarItem>> items);
  std::shared_ptr<TabBarItem> selectedItem() const;
  void setSelectedIndex(std::optional<size_t> index);
  std::optional<size_t> selectedIndex() const { return selected_; }
  const std::vector<std::shared_ptr<ItemView>>& itemViews() const { return itemViews_; }
  // Called with the tab the user tapped; the owner decides whether it gets selected.
  void setSelectionHandler(std::function<void(size_t)> handler) { onTap_ = std::move(handler); }

  // Look -----------------------------------------------------------------------------------
  const std::optional<Color>& barTintColor() const { return barTint_; }
  void setBarTintColor(std::optional<Color> c);
  void setBackgroundImage(ImagePtr image);
  // None: a thin grey line along the top.
  void setShadowImage(ImagePtr image);
  // The selected tab's colour is tintColor(); the others use this.
  const Color& unselectedItemTintColor() const { return unselectedTint_; }
  void setUnselectedItemTintColor(Color c);
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool t) { translucent_ = t; }
  const std::optional<TabBarAppearance>& standardAppearance() const { return standard_; }
  void setStandardAppearance(std::optional<TabBarAppearance> a);
  const std::optional<TabBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
  void setScrollEdgeAppearance(std::optional<TabBarAppearance> a) { scrollEdge_ = std::move(a); }

  void layoutSubviews() override;
  Size sizeThatFits(Size size) const override;

 protected:
  TabBar() = default;
  virtual void setUp();

 private:
  void rebuild();
  void refreshItems();

  std::vector<std::shared_ptr<TabBarItem>> items_;
  std::vector<std::shared_ptr<ItemView>> itemViews_;
  std::optional<size_t> selected_;
  std::function<void(size_t)> onTap_;

  std::optional<Color> barTint_;
  ImagePtr backgroundImage_, shadowImage_;
  Color unselectedTint_ = Color::rgb255(153, 153, 153);
  bool translucent_ = true;
  std::optional<TabBarAppearance> standard_, scrollEdge_;

  std::shared_ptr<ImageView> background_;
  std::shared_ptr<ImageView> shadow_;
};

}  // namespace ui
