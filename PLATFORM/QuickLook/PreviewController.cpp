#include "QuickLook/PreviewController.h"

#include "Foundation/SmallFile.h"

#include <filesystem>

namespace quicklook {

namespace {
constexpr std::size_t kMaxTextBytes = 1 << 20;

std::string pathOf(const std::string& item) { return item.rfind("file://", 0) == 0 ? item.substr(7) : item; }
}  // namespace

const std::shared_ptr<ui::TextView>& PreviewController::textView() {
  if (!text_) {
    text_ = std::make_shared<ui::TextView>();
    text_->setEditable(false);
  }
  return text_;
}

const std::shared_ptr<ui::Label>& PreviewController::nameLabel() {
  if (!name_) {
    name_ = std::make_shared<ui::Label>();
    name_->setNumberOfLines(0);
    name_->setTextAlignment(ui::TextAlignment::Center);
  }
  return name_;
}

void PreviewController::reloadData() {
  auto source = dataSource.lock();
  textView()->removeFromSuperview();
  nameLabel()->removeFromSuperview();
  if (!source || currentPreviewItemIndex >= source->numberOfPreviewItemsInPreviewController(*this)) return;
  const std::string path = pathOf(source->previewItemAtIndex(*this, currentPreviewItemIndex));
  const auto bounds = view()->bounds();
  if (std::filesystem::path(path).extension() == ".txt") {
    textView()->setFrame(bounds);
    textView()->setText(foundation::readSmallRegularFile(path, kMaxTextBytes).text.value_or(""));
    view()->addSubview(textView());
    return;
  }
  view()->setBackgroundColor(ui::Color::white(0.94));
  nameLabel()->setText(std::filesystem::path(path).filename().string());
  nameLabel()->setFrame({16, bounds.size.height / 2 - 40, bounds.size.width - 32, 80});
  view()->addSubview(nameLabel());
}

}  // namespace quicklook
