#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleCell.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"

namespace {
constexpr double kBadgeGap = 5;
}

OVAdvisoryCategoryTitleCell::OVAdvisoryCategoryTitleCell() {
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  numberLabel = std::make_shared<ui::Label>();
  numberLabel->setTextAlignment(ui::TextAlignment::Center);
  numberLabel->setClipsToBounds(true);
  numberSpaceView = std::make_shared<ui::View>();
  stackView = std::make_shared<ui::StackView>();
}

void OVAdvisoryCategoryTitleCell::prepareForReuse() {
  currentImageName.reset();
  currentImageURL.reset();
  numberLabel->setText("");
}

void OVAdvisoryCategoryTitleCell::reloadData(const std::shared_ptr<ui::PagingTitleCellModel>& base) {
  if (!set_) {
    // The views join the tree once a shared_ptr holds the cell.
    set_ = true;
    addSubview(stackView);
    ui::makeConstraints(*stackView, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(0);
      m.centerY().equalTo(0);
    });
    ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& m) {
      imageViewWidthConstraint = m.width().equalTo(20).group();
      imageViewHeightConstraint = m.height().equalTo(20).group();
    });
    ui::makeConstraints(*numberSpaceView, [&](ui::ConstraintMaker& m) {
      m.width().equalTo(kBadgeGap);
      m.height().equalTo(1);
    });
    ui::makeConstraints(*numberLabel, [&](ui::ConstraintMaker& m) {
      numberWidthConstraint = m.width().equalTo(0).group();
      numberHeightConstraint = m.height().equalTo(14).group();
    });
    auto weak = foundation::weakSelf(this);
    addGestureRecognizer(std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& press) {
      auto self = weak.lock();
      if (!self || press.state() != ui::GestureRecognizerState::Began) return;
      auto model = std::dynamic_pointer_cast<OVAdvisoryCategoryTitleCellModel>(self->model());
      if (model && model->block) model->block(*self);
    }));
  }
  ui::PagingTitleCell::reloadData(base);
  auto model = std::dynamic_pointer_cast<OVAdvisoryCategoryTitleCellModel>(base);
  if (!model) return;
  arrange(*model);
  loadImage(*model);
  imageView->setTransform(model->isImageZoomEnabled()
                              ? ui::AffineTransform::scale(model->imageZoomScale, model->imageZoomScale)
                              : ui::AffineTransform{});
  drawBadge(*model);
  setNeedsLayout();
}

void OVAdvisoryCategoryTitleCell::arrange(const OVAdvisoryCategoryTitleCellModel& model) {
  auto title = titleLabel();
  title->setHidden(false);
  imageView->setHidden(false);
  for (const ui::ViewPtr& part : std::vector<ui::ViewPtr>{title, imageView, numberSpaceView, numberLabel}) {
    stackView->removeArrangedSubview(*part);
    part->removeFromSuperview();
  }
  imageViewWidthConstraint->constraints().front()->setConstant(model.imageSize.width);
  imageViewHeightConstraint->constraints().front()->setConstant(model.imageSize.height);
  stackView->setSpacing(model.titleImageSpacing);
  std::vector<ui::ViewPtr> parts;
  bool vertical = false;
  switch (model.imageType) {
    case OVAdvisoryCategoryImageTop: parts = {imageView, title}, vertical = true; break;
    case OVAdvisoryCategoryImageLeft: parts = {imageView, title}; break;
    case OVAdvisoryCategoryImageBottom: parts = {title, imageView}, vertical = true; break;
    case OVAdvisoryCategoryImageRight: parts = {title, imageView}; break;
    case OVAdvisoryCategoryImageOnly: title->setHidden(true), parts = {imageView}; break;
    case OVAdvisoryCategoryTitleOnly: imageView->setHidden(true), parts = {title}; break;
    default: break;
  }
  stackView->setAxis(vertical ? ui::LayoutAxis::Vertical : ui::LayoutAxis::Horizontal);
  // A small mark after a title sits at its top like a superscript; at the bottom it reads as a full
  // stop. In a column the parts keep to the trailing edge.
  stackView->setAlignment(vertical ? ui::StackViewAlignment::Trailing : ui::StackViewAlignment::Leading);
  for (const auto& part : parts) stackView->addArrangedSubview(part);
}

void OVAdvisoryCategoryTitleCell::loadImage(const OVAdvisoryCategoryTitleCellModel& model) {
  if (model.loadImageBlock) {
    const auto& info = model.selected ? model.selectedImageInfo : model.imageInfo;
    if (info && info != currentImageInfo) {
      currentImageInfo = info;
      model.loadImageBlock(*imageView, *info);
    }
    return;
  }
  auto name = model.imageName;
  auto url = model.imageURL;
  if (model.selected) {
    if (model.selectedImageName) name = model.selectedImageName;
    else if (model.selectedImageURL) url = model.selectedImageURL;
  }
  if (name && name != currentImageName) {
    currentImageName = name;
    imageView->setImage(ui::Image::named(*name));
  } else if (!name && url && url != currentImageURL) {
    currentImageURL = url;
    if (model.loadImageCallback) model.loadImageCallback(*imageView, *url);
  }
}

void OVAdvisoryCategoryTitleCell::drawBadge(const OVAdvisoryCategoryTitleCellModel& model) {
  numberLabel->setHidden(model.count == 0);
  numberLabel->setBackgroundColor(model.numberBackgroundColor);
  if (model.numberLabelFont()) numberLabel->setFont(*model.numberLabelFont());
  numberLabel->setTextColor(model.numberTitleColor);
  numberLabel->setText(model.numberString());
  numberLabel->setCornerRadius(model.numberLabelHeight() / 2);
  numberHeightConstraint->constraints().front()->setConstant(model.numberLabelHeight());
  const bool round = model.count < 10 && model.shouldMakeRoundWhenSingleNumber;
  numberWidthConstraint->constraints().front()->setConstant(
      round ? model.numberLabelHeight() : model.numberStringWidth() + model.numberLabelWidthIncrement);
  if (model.count != 0) {
    stackView->addArrangedSubview(numberSpaceView);
    stackView->addArrangedSubview(numberLabel);
  }
}
