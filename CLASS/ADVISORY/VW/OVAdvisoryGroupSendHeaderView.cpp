#include "ADVISORY/VW/OVAdvisoryGroupSendHeaderView.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Text/Font.h"

namespace {
constexpr double kInset = 16;
}

std::shared_ptr<OVAdvisoryGroupSendHeaderView> OVAdvisoryGroupSendHeaderView::initWithModels(
    const std::vector<std::shared_ptr<OVIMListModel>>& models) {
  auto header = std::make_shared<OVAdvisoryGroupSendHeaderView>();
  header->build(models);
  return header;
}

void OVAdvisoryGroupSendHeaderView::build(const std::vector<std::shared_ptr<OVIMListModel>>& models) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  std::string names;
  for (const auto& m : models) {
    if (!m) continue;
    if (!names.empty()) names += ", ";
    names += m->name;
  }
  namesLabel = std::make_shared<ui::Label>();
  namesLabel->setFont(ui::Font::systemFont(14));
  namesLabel->setTextColor(theme.titleColor_new);
  namesLabel->setNumberOfLines(0);
  namesLabel->setText(names);
  addSubview(namesLabel);
}

ui::Size OVAdvisoryGroupSendHeaderView::systemLayoutSizeFittingCompressed(double width) const {
  const double h = namesLabel->sizeThatFits({width - 2 * kInset, 10000}).height;
  namesLabel->setFrame({kInset, 12, width - 2 * kInset, h});
  return {width, h + 24};
}
