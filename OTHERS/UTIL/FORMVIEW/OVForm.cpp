#include "UTIL/FORMVIEW/OVForm.h"

#include "CATEGORY/NSString+TextSize.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/ImageContext.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void ZUDFormCell::qrn_onInitViews() {
  contentView()->setBackgroundColor(ui::Color::clear());
  auto& theme = OVApplicationThemeManager::sharedManager();
  textLabel = OVEdgeLabel::ov_createEdgeLabelWith({8, 15, 8, 15}, "", theme.titleColor, ui::Font::systemFont(12),
                                                  ui::TextAlignment::Center);
  textLabel->setNumberOfLines(0);
  contentView()->addSubview(textLabel);
  auto content = contentView();
  ui::makeConstraints(*textLabel, [&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
}

void ZUDFormCell::setText(const std::string& value) {
  text = value;
  if (textLabel) textLabel->setText(value);
}

std::shared_ptr<OVForm> OVForm::initWithViewWidth(double viewWidth, std::vector<std::vector<std::string>> datas) {
  auto form = std::make_shared<OVForm>();
  form->datas = std::move(datas);
  form->viewWidth = viewWidth;
  form->p_handleDatas();
  form->p_setupViews();
  form->p_draw();
  return form;
}

void OVForm::p_handleDatas() {
  setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  rows = std::int32_t(datas.size());
  columns = 0;
  for (const auto& row : datas) columns = std::max(columns, std::int32_t(row.size()));
  // Without cells there is nothing to share the width between.
  itemWidth = columns > 0 ? viewWidth / columns : 0;
  itemHeights.clear();
  const ui::Font font = ui::Font::systemFont(12);
  for (const auto& row : datas) {
    double height = 0;
    for (const auto& text : row) {
      const double measured = boundingRectWithfont(text, font, {std::max(0.0, itemWidth - 30), 1e9}).height;
      height = std::max(height, std::max(measured + 1 + 16, kMinRowHeight));
    }
    itemHeights.push_back(height);
  }
  setFrame({{0, 0}, {viewWidth, totalHeight()}});
}

double OVForm::totalHeight() const { return std::accumulate(itemHeights.begin(), itemHeights.end(), 0.0); }

void OVForm::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  backgroundImageView = std::make_shared<ui::ImageView>();
  backgroundImageView->setBackgroundColor(theme.backgroundColor);
  backgroundImageView->setFrame(bounds());
  addSubview(backgroundImageView);
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Vertical);
  layout->setMinimumLineSpacing(0);
  layout->setMinimumInteritemSpacing(0);
  collection = std::make_shared<ui::CollectionView>(bounds(), layout);
  collection->setBackgroundColor(ui::Color::clear());
  collection->registerClass<ZUDFormCell>(ZUDFormCell::cellID());
  auto self = std::static_pointer_cast<OVForm>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
  addSubview(collection);
  collection->layoutIfNeeded();
}

void OVForm::p_draw() {
  const ui::Size size = bounds().size;
  if (size.width <= 0 || size.height <= 0) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  ui::ImageContext context(size, ui::Screen::mainScreen().scale());
  if (!context.valid()) return;
  context.fill(theme.backgroundColor);
  auto& canvas = context.canvas();
  const double w = size.width, h = size.height, r = 4;
  ui::Path frame;
  frame.moveTo({r, 0}).lineTo({w - r, 0});
  frame.arc({w - r, r}, r, -M_PI / 2, 0, true).lineTo({w, h - r});
  frame.arc({w - r, h - r}, r, 0, M_PI / 2, true).lineTo({r, h});
  frame.arc({r, h - r}, r, M_PI / 2, M_PI, true).lineTo({0, r});
  frame.arc({r, r}, r, M_PI, 3 * M_PI / 2, true).close();
  canvas.setFillColor(theme.backgroundColor);
  canvas.fill(frame);
  canvas.setStrokeColor(theme.titleColor);
  canvas.setLineWidth(1);
  canvas.stroke(frame);

  ui::Path lines;
  double y = 0;
  for (std::int32_t i = 0; i + 1 < rows; ++i) {
    y += itemHeights[std::size_t(i)];
    lines.moveTo({0, y}).lineTo({viewWidth, y});
  }
  for (std::int32_t k = 1; k < columns; ++k) lines.moveTo({k * itemWidth, 0}).lineTo({k * itemWidth, h});
  if (!lines.empty()) {
    canvas.setLineWidth(theme.separatorHeight);
    canvas.stroke(lines);
  }
  backgroundImageView->setImage(context.takeImage());
}

int64_t OVForm::numberOfItemsInSection(ui::CollectionView&, int64_t section) {
  return section >= 0 && std::size_t(section) < datas.size() ? int64_t(datas[std::size_t(section)].size()) : 0;
}

ui::CollectionViewCellPtr OVForm::cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<ZUDFormCell>(view.dequeueReusableCellWithReuseIdentifier(ZUDFormCell::cellID(), path));
  const auto& row = datas[std::size_t(path.section)];
  cell->setText(std::size_t(path.item()) < row.size() ? row[std::size_t(path.item())] : std::string());
  return cell;
}

std::optional<ui::Size> OVForm::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                       const ui::IndexPath& path) {
  return ui::Size{itemWidth, itemHeights[std::size_t(path.section)]};
}
