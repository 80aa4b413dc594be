#include "LIVE/VW/OVApplicationExpressionCells.h"

#include "CHAT/TOOL/NSString+Emoji.h"
#include "UIKit/Layout/Constraint.h"

std::shared_ptr<OVApplicationExpressionTypeModel> OVApplicationExpressionTypeModel::emojiModel() {
  return std::make_shared<OVApplicationExpressionTypeModel>(OVApplicationExpressionTypeModel{0, "icon_living_emoji_bottom"});
}

std::shared_ptr<OVApplicationExpressionTypeModel> OVApplicationExpressionTypeModel::customExpression1Model() {
  return std::make_shared<OVApplicationExpressionTypeModel>(OVApplicationExpressionTypeModel{1, "icon_expression_custom_0"});
}

void OVApplicationExpressionCell::qrn_onInitViews() {
  auto box = contentView();
  textLabel = std::make_shared<ui::Label>();
  textLabel->setFont(ui::Font::systemFont(15));
  textLabel->setTextAlignment(ui::TextAlignment::Center);
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  for (const ui::ViewPtr& v : {ui::ViewPtr(textLabel), ui::ViewPtr(imageView)}) {
    box->addSubview(v);
    ui::makeConstraints(*v, [&](ui::ConstraintMaker& make) { make.edges().equalTo(box); });
  }
}

void OVApplicationExpressionCell::setEmojiText(const std::string& escaped) {
  emojiText = escaped;
  textLabel->setText(emojiDecode(escaped).value_or(""));
  textLabel->setHidden(false);
  imageView->setHidden(true);
}

void OVApplicationExpressionCell::setExpressionImageName(const std::string& name) {
  expressionImageName = name;
  imageView->setImage(ui::Image::named(name));
  imageView->setHidden(false);
  textLabel->setHidden(true);
}

void OVApplicationExpressionTypeCell::qrn_onInitViews() {
  auto box = contentView();
  box->setCornerRadius(10);
  box->setClipsToBounds(true);
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  box->addSubview(imageView);
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& make) {
    make.center().equalTo(box);
    make.size().equalTo(ui::Size{15, 15});
  });
}

void OVApplicationExpressionTypeCell::handle(const OVApplicationExpressionTypeModel& model, bool isSelected) {
  imageView->setImage(ui::Image::named(model.imageName));
  contentView()->setBackgroundColor(isSelected ? ui::Color::hexOr("ECECEC", ui::Color::whiteColor())
                                               : ui::Color::whiteColor());
}
