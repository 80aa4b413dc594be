#pragma once
// The chat's more panel: pages of two rows of four action items (an image button over a title)
// with page dots; a tap reports the item's index to the delegate. Main thread.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PageControl.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OVIMBoxMoreView;

class OVIMBoxMoreViewDelegate {
 public:
  virtual ~OVIMBoxMoreViewDelegate() = default;
  virtual void chatBoxMoreViewDidSelectItem(OVIMBoxMoreView& /*view*/, std::int64_t /*index*/) {}
};

class OVIMBoxMoreViewItem : public ui::View {
 public:
  static std::shared_ptr<OVIMBoxMoreViewItem> createChatBoxMoreItemWithTitle(const std::string& title,
                                                                             const std::string& imageName);
  void setTitle(const std::string& title);
  void setImageName(const std::string& imageName);
  void setItemTag(std::int64_t tag);
  const std::string& title() const { return title_; }
  const std::string& imageName() const { return imageName_; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  void layoutSubviews() override;

 private:
  std::string title_, imageName_;
  std::shared_ptr<ui::Button> button_;
  std::shared_ptr<ui::Label> titleLabel_;
};

class OVIMBoxMoreView : public ui::View, public ui::ScrollViewDelegate {
 public:
  static constexpr std::size_t kPerPage = 8;

  static std::shared_ptr<OVIMBoxMoreView> create(const ui::Rect& frame);
  std::weak_ptr<OVIMBoxMoreViewDelegate> delegate;
  // Lays the items out at once, in order.
  void setItems(std::vector<std::shared_ptr<OVIMBoxMoreViewItem>> items);
  const std::vector<std::shared_ptr<OVIMBoxMoreViewItem>>& items() const { return items_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::PageControl>& pageControl() const { return pageControl_; }

  void layoutSubviews() override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void buildViews();
  void layoutItems();
  std::vector<std::shared_ptr<OVIMBoxMoreViewItem>> items_;
  std::shared_ptr<ui::View> topLine_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::PageControl> pageControl_;
};
