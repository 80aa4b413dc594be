#include "Photos/PhotoLibrary.h"

#include "Foundation/Dispatch.h"
#include "UIKit/Drawing/EncodedImage.h"

namespace photos {

namespace {

struct Headless {
  std::vector<ui::KeptImage> kept;
  std::vector<ui::ImagePtr> saved;  // the pictures of `kept` asked for so far, in order
  std::optional<std::string> failure;
};

Headless& headless() {
  static Headless state;
  return state;
}

PhotoLibrary::Saver& saver() {
  static PhotoLibrary::Saver current;
  return current;
}

}  // namespace

void PhotoLibrary::saveImage(const ui::ImagePtr& image, Completion completion) {
  if (saver()) {
    saver()(image, std::move(completion));
    return;
  }
  std::optional<std::string> error = headless().failure;
  // Kept as PNG bytes: a session saves several screen-sized pictures.
  if (!error) headless().kept.emplace_back(image);
  dispatch::main().async([error, completion = std::move(completion)] {
    if (completion) completion(error);
  });
}

void PhotoLibrary::setSaver(Saver s) { saver() = std::move(s); }
const std::vector<ui::ImagePtr>& PhotoLibrary::savedImages() {
  auto& state = headless();
  for (size_t i = state.saved.size(); i < state.kept.size(); ++i) state.saved.push_back(state.kept[i].image());
  return state.saved;
}
void PhotoLibrary::setFailure(std::optional<std::string> error) { headless().failure = std::move(error); }
void PhotoLibrary::reset() { headless() = Headless{}; }

}  // namespace photos
