#pragma once
// The paging title bar of the Markets screens: titles as wide as their text in a row that scrolls
// sideways, the selected one in its own colour and font over a short underline, and a red dot per
// title on request. A tap reports the title's index. Owned by its screen; main thread only.

#include "UIKit/Text/Font.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ScrollView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVMarketsTitleBar : public ui::View, public ui::ScrollViewDelegate {
 public:
  static constexpr double kItemSpacing = 20;
  static std::shared_ptr<OVMarketsTitleBar> create();

  ui::Color titleColor = ui::Color::black();
  ui::Color titleSelectedColor = ui::Color::black();
  ui::Font titleFont = ui::Font::systemFont(17);
  ui::Font titleSelectedFont = ui::Font::systemFont(17);
  ui::Color indicatorColor = ui::Color::black();
  double indicatorWidth = 22, indicatorHeight = 3;
  ui::Color dotColor = ui::Color::black();

  void setTitles(std::vector<std::string> titles);
  // Changes what one title shows (an empty text hides it), keeping its place.
  void setTitleAtIndex(size_t index, const std::string& title);
  void selectItemAtIndex(int64_t index);
  int64_t selectedIndex() const { return selected_; }
  void setBadgeShownAtIndex(size_t index, bool shown);
  bool badgeShownAtIndex(size_t index) const;

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scroll_; }
  const std::vector<std::shared_ptr<ui::Button>>& items() const { return items_; }
  std::function<void(int64_t)> didSelectItemAtIndex;
  // Each move of the titles' scroll offset.
  std::function<void()> didScrollTitles;
  void scrollViewDidScroll(ui::ScrollView&) override {
    if (didScrollTitles) didScrollTitles();
  }

  void layoutSubviews() override;

 private:
  void restyle();
  std::shared_ptr<ui::ScrollView> scroll_;
  ui::ViewPtr indicator_;
  std::vector<std::shared_ptr<ui::Button>> items_;
  std::vector<ui::ViewPtr> dots_;
  int64_t selected_ = 0;
  bool revealSelected_ = false;
  // A tapped title glides into view; one chosen from code (a route, a swipe) is there at once.
  bool revealAnimated_ = false;
  // The width the chosen title was last brought into view at: a bar that narrows (the arrow
  // taking its place) brings it again.
  double revealedWidth_ = 0;
  // The row's width with the end padding the last reveal needed (0: none).
  double paddedWidth_ = 0;
};
