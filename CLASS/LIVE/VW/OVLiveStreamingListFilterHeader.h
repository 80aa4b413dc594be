#pragma once
// The two-segment switch over the live list's second section: coming broadcasts (0) and
// recordings (1), with an underline under the chosen one. The list keeps one and reuses it, so
// the choice survives reloads. Main thread only.

#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Views/Button.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OVLiveStreamingListFilterHeader : public ui::CollectionReusableView {
 public:
  explicit OVLiveStreamingListFilterHeader(const ui::Rect& frame = {});
  static std::string viewID() { return "OVLiveStreamingListFilterHeader"; }

  // A segment other than the chosen one: it becomes the chosen one, the underline moves to it in
  // 0.25 s and `selectBlock` hears its index.
  void p_selectIndex(std::int64_t index);

  std::function<void(std::int64_t)> selectBlock;
  std::int64_t selectIndex = 0;
  std::vector<std::shared_ptr<ui::Button>> buttons;
  ui::ViewPtr slider;

 protected:
  void buildViews() override;
  void layoutSubviews() override;

 private:
  void p_setupViews();
  void p_placeSlider();
  ui::ViewPtr inner_;
};
