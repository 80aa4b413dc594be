#pragma once
// One set of emotions as horizontally paged grids of 20, with page dots that follow the
// nearest page. Main thread.

#include "CHAT/ML/IM/OVApplicationEmotion.h"
#include "CHAT/VW/BOX/FACE/OVIMEmotionPageView.h"
#include "UIKit/Views/PageControl.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <vector>

class OVIMEmotionListView : public ui::View, public ui::ScrollViewDelegate {
 public:
  static std::shared_ptr<OVIMEmotionListView> create();
  void setEmotions(const std::vector<OVApplicationEmotion>& emotions);
  const std::vector<OVApplicationEmotion>& emotions() const { return emotions_; }
  const std::vector<std::shared_ptr<OVIMEmotionPageView>>& pages() const { return pages_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::PageControl>& pageControl() const { return pageControl_; }

  void layoutSubviews() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

 private:
  void buildViews();
  std::vector<OVApplicationEmotion> emotions_;
  std::vector<std::shared_ptr<OVIMEmotionPageView>> pages_;
  std::shared_ptr<ui::View> topLine_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::PageControl> pageControl_;
};
