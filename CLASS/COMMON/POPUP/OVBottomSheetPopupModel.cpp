#include "COMMON/POPUP/OVBottomSheetPopupModel.h"

std::shared_ptr<OVBottomSheetPopupModel> OVBottomSheetPopupModel::modelWithTitle(std::string title,
                                                                                 std::function<void()> selectBlock) {
  auto model = std::make_shared<OVBottomSheetPopupModel>();
  model->title = std::move(title);
  model->selectBlock = std::move(selectBlock);
  return model;
}

std::shared_ptr<OVApplicationBottomSheetSwitchModel> OVApplicationBottomSheetSwitchModel::modelWithTitle(
    std::string title, bool on, std::function<void(bool)> block) {
  auto model = std::make_shared<OVApplicationBottomSheetSwitchModel>();
  model->title = std::move(title);
  model->on = on;
  model->switchChangeBlock = std::move(block);
  return model;
}

std::shared_ptr<OVApplicationBottomSheetSelectModel> OVApplicationBottomSheetSelectModel::modelWithTitle(
    std::string title, bool selected, std::function<void()> block) {
  auto model = std::make_shared<OVApplicationBottomSheetSelectModel>();
  model->title = std::move(title);
  model->selected = selected;
  model->selectBlock = std::move(block);
  return model;
}

std::shared_ptr<OVApplicationBottomSheetImageModel> OVApplicationBottomSheetImageModel::modelWithTitle(
    std::string title, ui::ImagePtr image, std::function<void()> selectBlock) {
  auto model = std::make_shared<OVApplicationBottomSheetImageModel>();
  model->title = std::move(title);
  model->image = std::move(image);
  model->selectBlock = std::move(selectBlock);
  return model;
}
