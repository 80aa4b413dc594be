#include "LIVE/VW/OVApplicationExpressionKeyboard.h"

#include "CATEGORY/NSString+Base64.h"
#include "CATEGORY/UIButton+Common.h"
#include "CHAT/TOOL/NSString+Emoji.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/OVLiveStreamingManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

constexpr double kKeyWidth = 43.5, kKeyHeight = 25, kKeyCover = 4;

}  // namespace

const std::shared_ptr<OVApplicationExpressionKeyboard>& OVApplicationExpressionKeyboard::keyboard() {
  static const std::shared_ptr<OVApplicationExpressionKeyboard> shared = [] {
    std::shared_ptr<OVApplicationExpressionKeyboard> k(new OVApplicationExpressionKeyboard);
    k->p_setupViews();
    return k;
  }();
  return shared;
}

double OVApplicationExpressionKeyboard::itemSpacing(double shorterSide) {
  return (shorterSide - 7 * OVApplicationExpressionCell::itemSize().width - 30) / 6 - 1;
}

OVApplicationExpressionKeyboard::OVApplicationExpressionKeyboard() {
  const auto& manager = OVLiveStreamingManager::sharedManager();
  emojis = manager.emojis().value_or(std::vector<std::string>{});
  customExpressions_1 = manager.customExpression1ImageNames();
  customExpressions_1_code = manager.customExpression1Codes();
  expressionTypes = {OVApplicationExpressionTypeModel::emojiModel(),
                     OVApplicationExpressionTypeModel::customExpression1Model()};
  currentModel = expressionTypes.front();
}

void OVApplicationExpressionKeyboard::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double side = ui::Screen::mainScreen().shorterSide();
  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(0);
  setFrame({0, 0, side, 225 + bottom});
  setBackgroundColor(ui::Color::whiteColor());
  auto self = std::static_pointer_cast<OVApplicationExpressionKeyboard>(shared_from_this());
  auto root = shared_from_this();

  auto topLine = std::make_shared<ui::View>();
  topLine->setBackgroundColor(theme.separatorColor);
  addSubview(topLine);
  ui::makeConstraints(*topLine, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(root);
    make.height().equalTo(theme.separatorHeight);
  });

  auto grid = std::make_shared<ui::CollectionViewFlowLayout>();
  grid->setItemSize(OVApplicationExpressionCell::itemSize());
  grid->setMinimumLineSpacing(15);
  grid->setMinimumInteritemSpacing(itemSpacing(side));
  expressCollection = std::make_shared<ui::CollectionView>(ui::Rect{}, grid);
  expressCollection->setBackgroundColor(ui::Color::whiteColor());
  expressCollection->setContentInset({0, 15, 30, 15});
  expressCollection->setContentOffset({-15, 0});  // resting inside the insets
  expressCollection->registerClass<OVApplicationExpressionCell>(OVApplicationExpressionCell::cellID());
  expressCollection->setAccessibilityLabel(OVLocalizedString("Chat_Emoji_Button"));
  addSubview(expressCollection);
  ui::makeConstraints(*expressCollection, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(root);
    make.top().equalTo(root).offset(20);
    make.bottom().equalTo(root).offset(-(52 + bottom));
  });

  auto weak = foundation::weakSelf(this);
  buttonContainer = std::make_shared<ui::View>();
  buttonContainer->setBackgroundColor(ui::Color::whiteColor());
  addSubview(buttonContainer);
  auto gridView = expressCollection;
  ui::makeConstraints(*buttonContainer, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(root).offset(-15);
    make.bottom().equalTo(ui::anchor(gridView, ui::LayoutAttribute::Bottom));
  });
  deleteB = std::make_shared<ui::Button>();
  deleteB->setImage(ui::Image::named("icon_living_delete"));
  deleteB->setAccessibilityLabel(OVLocalizedString("Btn_Delete"));
  ov_addEvent(*deleteB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto k = weak.lock()) k->deleteKey();
  });
  sendB = std::make_shared<ui::Button>();
  sendB->setTitle(" " + OVLocalizedString("Btn_Send") + " ");
  sendB->setTitleColor(theme.themeTextColor);
  sendB->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  sendB->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  sendB->setBackgroundColor(theme.mainColor);
  sendB->setCornerRadius(kKeyHeight / 2);
  sendB->setClipsToBounds(true);
  ov_addEvent(*sendB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto k = weak.lock()) k->sendKey();
  });
  auto box = buttonContainer;
  buttonContainer->addSubview(deleteB);
  buttonContainer->addSubview(sendB);
  auto del = deleteB;
  ui::makeConstraints(*deleteB, [&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(box);
    // The white box reaches a little above the keys, over the whole of the cell under them.
    make.top().equalTo(box).offset(kKeyCover);
    make.size().equalTo(ui::Size{kKeyWidth, kKeyHeight});
  });
  ui::makeConstraints(*sendB, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(del, ui::LayoutAttribute::Right)).offset(10);
    make.bottom().right().equalTo(box);
    make.top().equalTo(box).offset(kKeyCover);
    make.size().equalTo(ui::Size{kKeyWidth, kKeyHeight});
  });

  auto lowerLine = std::make_shared<ui::View>();
  lowerLine->setBackgroundColor(theme.separatorColor);
  addSubview(lowerLine);
  ui::makeConstraints(*lowerLine, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(root);
    make.height().equalTo(theme.separatorHeight);
    make.bottom().equalTo(root).offset(-(32 + bottom));
  });

  auto bar = std::make_shared<ui::CollectionViewFlowLayout>();
  bar->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  bar->setItemSize(OVApplicationExpressionTypeCell::itemSize());
  bar->setMinimumLineSpacing(15);
  bar->setMinimumInteritemSpacing(0);
  expressTypeCollection = std::make_shared<ui::CollectionView>(ui::Rect{}, bar);
  expressTypeCollection->setBackgroundColor(ui::Color::whiteColor());
  expressTypeCollection->setContentInset({0, 15, 0, 15});
  expressTypeCollection->setContentOffset({-15, 0});
  expressTypeCollection->registerClass<OVApplicationExpressionTypeCell>(OVApplicationExpressionTypeCell::cellID());
  addSubview(expressTypeCollection);
  auto line = lowerLine;
  ui::makeConstraints(*expressTypeCollection, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(root);
    make.top().equalTo(ui::anchor(line, ui::LayoutAttribute::Bottom));
    make.bottom().equalTo(root).offset(-bottom);
  });

  for (auto& collection : {expressCollection, expressTypeCollection}) {
    collection->setShowsVerticalScrollIndicator(false);
    collection->setShowsHorizontalScrollIndicator(false);
    collection->setDataSource(self);
    collection->setDelegate(self);
  }
}

int64_t OVApplicationExpressionKeyboard::numberOfItemsInSection(ui::CollectionView& view, int64_t) {
  if (&view == expressTypeCollection.get()) return int64_t(expressionTypes.size());
  return int64_t(currentModel->type == 0 ? emojis.size() : customExpressions_1.size());
}

ui::CollectionViewCellPtr OVApplicationExpressionKeyboard::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                                  const ui::IndexPath& path) {
  const auto i = std::size_t(path.item());
  if (&view == expressTypeCollection.get()) {
    auto cell = std::static_pointer_cast<OVApplicationExpressionTypeCell>(
        view.dequeueReusableCellWithReuseIdentifier(OVApplicationExpressionTypeCell::cellID(), path));
    cell->handle(*expressionTypes[i], expressionTypes[i]->type == currentModel->type);
    return cell;
  }
  auto cell = std::static_pointer_cast<OVApplicationExpressionCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVApplicationExpressionCell::cellID(), path));
  if (currentModel->type == 0) cell->setEmojiText(emojis[i]);
  else cell->setExpressionImageName(customExpressions_1[i]);
  return cell;
}

void OVApplicationExpressionKeyboard::didSelectItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) {
  if (&view == expressTypeCollection.get()) selectType(std::size_t(path.item()));
  else selectExpression(std::size_t(path.item()));
}

void OVApplicationExpressionKeyboard::selectType(std::size_t index) {
  if (index >= expressionTypes.size()) return;
  currentModel = expressionTypes[index];
  buttonContainer->setHidden(currentModel->type != 0);
  expressCollection->reloadData();
  expressTypeCollection->reloadData();
}

void OVApplicationExpressionKeyboard::selectExpression(std::size_t index) {
  if (currentModel->type == 0) {
    auto field = p_typingField();
    if (!field || index >= emojis.size()) return;
    // The field's own edit reports the change (its editing-changed event).
    if (auto emoji = emojiDecode(emojis[index])) field->insertText(*emoji);
    return;
  }
  if (index >= customExpressions_1_code.size() || !messageBlock) return;
  // The peer reads the code percent-encoded.
  messageBlock(mx_stringByURLEncode(customExpressions_1_code[index]));
}

void OVApplicationExpressionKeyboard::deleteKey() {
  if (auto field = p_typingField()) field->deleteBackward();
}

std::shared_ptr<ui::TextField> OVApplicationExpressionKeyboard::p_typingField() {
  auto field = inputResponder.lock();
  // Opened from the bar's hidden field: the field whose own keyboard this is takes over the
  // editing, with the same keyboard up, so that the keys reach it.
  if (field && !field->isEditing() && field->inputView().get() == this) field->becomeFirstResponder();
  return field;
}

void OVApplicationExpressionKeyboard::sendKey() {
  if (!messageBlock) return;
  auto field = inputResponder.lock();
  messageBlock(field ? field->text() : std::string());
}
