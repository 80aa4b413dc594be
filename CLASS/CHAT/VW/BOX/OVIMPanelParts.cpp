#include "CHAT/VW/BOX/OVIMPanelParts.h"

std::shared_ptr<ui::ScrollView> chatPanelPagingScrollView(const std::shared_ptr<ui::ScrollViewDelegate>& delegate) {
  auto scroll = std::make_shared<ui::ScrollView>();
  scroll->setPagingEnabled(true);
  scroll->setShowsHorizontalScrollIndicator(false);
  scroll->setShowsVerticalScrollIndicator(false);
  scroll->setDelegate(delegate);
  return scroll;
}

std::shared_ptr<ui::View> chatPanelTopLine() {
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(ui::Color::rgb255(0xBC, 0xBC, 0xBC));
  return line;
}
