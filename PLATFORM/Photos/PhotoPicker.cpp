#include "Photos/PhotoPicker.h"

#include "Photos/HeadlessPhotoPicker.h"

namespace photos {

namespace {

PhotoPicker::Factory& factory() {
  static PhotoPicker::Factory current;
  return current;
}

}  // namespace

std::shared_ptr<PhotoPicker> PhotoPicker::make() {
  if (factory())
    if (auto picker = factory()()) return picker;
  return std::make_shared<HeadlessPhotoPicker>();
}

void PhotoPicker::setFactory(Factory f) { factory() = std::move(f); }

}  // namespace photos
