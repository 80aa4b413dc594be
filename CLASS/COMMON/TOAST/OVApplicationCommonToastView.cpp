#include "COMMON/TOAST/OVApplicationCommonToastView.h"

std::shared_ptr<OVApplicationCommonToastView> OVApplicationCommonToastView::viewWithTitle(std::string title,
                                                                                         std::string subtitle,
                                                                                         std::function<void()> tapBlock) {
  auto toast = std::make_shared<OVApplicationCommonToastView>();
  toast->title_ = std::move(title);
  toast->subtitle_ = std::move(subtitle);
  toast->tapBlock_ = std::move(tapBlock);
  return toast;
}

void OVApplicationCommonToastView::show() { shownStandIn().push_back(shared_from_this()); }

std::vector<std::shared_ptr<OVApplicationCommonToastView>>& OVApplicationCommonToastView::shownStandIn() {
  static std::vector<std::shared_ptr<OVApplicationCommonToastView>> shown;
  return shown;
}
