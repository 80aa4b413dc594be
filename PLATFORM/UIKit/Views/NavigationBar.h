#pragma once
// The bar at the top of a navigation controller: it shows the top navigation item (title or
// title view, left and right bar button items) and a back button for the item below, over a
// background (colour, image, or an appearance object) with a shadow line at its bottom. Its
// background reaches up behind the status bar. Owned by its navigation controller; the back
// button asks the delegate whether to pop. Main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/NavigationItem.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class NavigationBar;

// Height of the bar's content area, below the status bar.
inline constexpr double kNavigationBarHeight = 44;

class NavigationBarDelegate {
 public:
  virtual ~NavigationBarDelegate() = default;
  // Asked when the user taps the back button; true pops the item (and its screen).
  virtual bool navigationBarShouldPopItem(NavigationBar& /*bar*/, NavigationItem& /*item*/) { return true; }
  // The user's back tap was approved.
  virtual void navigationBarDidRequestPop(NavigationBar& /*bar*/) {}
};

enum class BarStyle { Default, Black };

// A bar's look in one object; when set it takes over from the bar's own colour and images.
struct NavigationBarAppearance {
  std::optional<Color> backgroundColor;
  ImagePtr backgroundImage;
  ImagePtr shadowImage;
  std::optional<Color> shadowColor;  // the default line's colour when there is no shadow image
  TextAttributes titleTextAttributes;
  friend bool operator==(const NavigationBarAppearance&, const NavigationBarAppearance&) = default;
};

class NavigationBar : public View {
 public:
  // Ready with its parts (a view takes subviews only once a shared_ptr holds it).
  static std::shared_ptr<NavigationBar> create();
  ~NavigationBar() override;

  // Items ----------------------------------------------------------------------------------
  const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<NavigationItem>> items);
  void pushItem(std::shared_ptr<NavigationItem> item);
  void popItem();
  std::shared_ptr<NavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
  std::shared_ptr<NavigationItem> backItem() const;
  void setDelegate(std::weak_ptr<NavigationBarDelegate> d) { delegate_ = std::move(d); }

  // Look -----------------------------------------------------------------------------------
  const std::optional<Color>& barTintColor() const { return barTint_; }
  void setBarTintColor(std::optional<Color> c);
  const ImagePtr& backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(ImagePtr image);
  // None: a thin grey line; an image: that image stretched along the bottom edge.
  const ImagePtr& shadowImage() const { return shadowImage_; }
  void setShadowImage(ImagePtr image);
  const TextAttributes& titleTextAttributes() const { return titleAttributes_; }
  void setTitleTextAttributes(TextAttributes a);
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool t);
  BarStyle barStyle() const { return barStyle_; }
  void setBarStyle(BarStyle s) { barStyle_ = s; }
  const std::optional<NavigationBarAppearance>& standardAppearance() const { return standard_; }
  void setStandardAppearance(std::optional<NavigationBarAppearance> a);
  // Kept for screens that set it; the bar draws the standard appearance.
  const std::optional<NavigationBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
  void setScrollEdgeAppearance(std::optional<NavigationBarAppearance> a) { scrollEdge_ = std::move(a); }

  // What shows now (tests and screens read these) -------------------------------------------
  // The title label (hidden while a title view shows).
  const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
  // The back button, hidden when there is nothing to go back to.
  const std::shared_ptr<Button>& backButton() const { return backButton_; }
  // The views of the top item's bar button items, in item order.
  const std::vector<ViewPtr>& leftItemViews() const { return leftViews_; }
  const std::vector<ViewPtr>& rightItemViews() const { return rightViews_; }
  // The colour and images drawn, from the appearance or the bar's own settings.
  Color effectiveBackgroundColor() const;

  // The user tapped back (the button's action; the gesture layer may call it too).
  void backButtonTapped();

  void layoutSubviews() override;
  Size sizeThatFits(Size size) const override;

 protected:
  NavigationBar() = default;
  // Builds the parts; create() calls it.
  virtual void setUp();

 private:
  void observeTopItems();
  void rebuildContent();
  void refreshLook();
  ViewPtr viewForItem(const BarButtonItemPtr& item);

  std::vector<std::shared_ptr<NavigationItem>> items_;
  std::vector<std::pair<std::weak_ptr<NavigationItem>, NavigationItem::ObserverId>> observed_;
  std::weak_ptr<NavigationBarDelegate> delegate_;

  std::optional<Color> barTint_;
  ImagePtr backgroundImage_, shadowImage_;
  TextAttributes titleAttributes_;
  bool translucent_ = true;
  BarStyle barStyle_ = BarStyle::Default;
  std::optional<NavigationBarAppearance> standard_, scrollEdge_;

  std::shared_ptr<ImageView> background_;
  std::shared_ptr<View> shadow_;
  std::shared_ptr<ImageView> shadowImageView_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<Button> backButton_;
  ViewPtr titleView_;
  std::vector<ViewPtr> leftViews_, rightViews_;
  bool backTargetAdded_ = false;
};

}  // namespace ui
