#include "CHART/StockChart/QueryView/QueryView.h"

#include "CHART/Model/KLineAbstract.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Views/Label.h"

namespace {
ui::Color colorIn(const QueryViewAbstract::Colors& colors, const std::string& key) {
  const auto found = colors.find(key);
  if (found == colors.end()) return ui::Color::black();
  return ui::Color::rgb255(found->second.red, found->second.green, found->second.blue);
}
}  // namespace

QueryView::QueryView() : QueryView(ui::Rect{}) {}

QueryView::QueryView(const ui::Rect& frame) : ui::View(frame) {}

std::shared_ptr<ui::Label> QueryView::getLableWithTag(std::int64_t tag) {
  auto& label = dicLable_[std::to_string(tag)];
  if (!label) label = std::make_shared<ui::Label>();
  return label;
}

void QueryView::setQueryData(std::shared_ptr<QueryViewAbstract> data) {
  queryData_ = std::move(data);
  const double h = ui::TextLayout::measure(ui::AttributedString("1"), {.font = textFont}, -1).height;
  const QueryViewAbstract::Rows rows = queryData_ ? queryData_->valueForKeyArray() : QueryViewAbstract::Rows{};
  const auto n = static_cast<double>(rows.size());
  size_ = {width, h * n + interval * (n + 2)};
  if (rows.empty()) return;
  const auto keyColors = queryData_->queryKeyForColor();
  const auto valueColors = queryData_->queryValueForColor();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [key, value] = rows[i];
    const double y = interval * static_cast<double>(i + 1) + h * static_cast<double>(i);
    auto keyLabel = getLableWithTag(static_cast<std::int64_t>(2 * i));
    keyLabel->setFont(textFont);
    keyLabel->setFrame({0, y, width, h});
    keyLabel->setText(" " + key);
    keyLabel->setTextAlignment(ui::TextAlignment::Left);
    keyLabel->setTextColor(colorIn(keyColors, key));
    auto valueLabel = getLableWithTag(static_cast<std::int64_t>(2 * i + 1));
    valueLabel->setFont(textFont);
    valueLabel->setFrame({0, y, width - 5, h});
    valueLabel->setText(value);
    valueLabel->setTextAlignment(ui::TextAlignment::Right);
    valueLabel->setTextColor(colorIn(valueColors, value));
    addSubview(keyLabel);
    addSubview(valueLabel);
  }
}
