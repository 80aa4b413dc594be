#include "Photos/HeadlessPhotoPicker.h"

#include "Foundation/Dispatch.h"
#include "UIKit/Drawing/ImageContext.h"

#include <algorithm>
#include <cmath>

namespace photos {

namespace {

struct State {
  std::vector<std::shared_ptr<HeadlessPhotoPicker::Session>> sessions;
  std::deque<std::optional<std::vector<std::filesystem::path>>> queued;  // none: cancel
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void HeadlessPhotoPicker::present(const PhotoPickerRequest& request, const std::shared_ptr<ui::ViewController>& sender,
                                  PhotoPickerSelection onSelect, PhotoPickerCancel onCancel) {
  auto session = std::make_shared<Session>();
  session->request_ = request;
  session->sender_ = sender;
  session->onSelect_ = std::move(onSelect);
  session->onCancel_ = std::move(onCancel);
  state().sessions.push_back(session);
  if (state().queued.empty()) return;
  auto answer = std::move(state().queued.front());
  state().queued.pop_front();
  dispatch::main().async([session, answer = std::move(answer)] {
    if (answer)
      session->choose(*answer);
    else
      session->cancel();
  });
}

void HeadlessPhotoPicker::Session::choose(const std::vector<std::filesystem::path>& files, bool isOriginal) {
  if (!open_) return;
  open_ = false;
  std::vector<ui::ImagePtr> images;
  const auto limit = static_cast<std::size_t>(std::max(request_.maxSelectCount, 0));
  for (const auto& file : files) {
    if (images.size() >= limit) break;
    const bool crop = request_.editAfterSelect && !request_.clipRatios.empty();
    // A pick is shown small and sent later: kept as its file's bytes. A crop makes new pixels, so
    // it is made from a whole decode that goes with the crop.
    auto image = crop ? ui::Image::fromFile(file.string()) : ui::Image::photoFromFile(file.string());
    if (!image) continue;
    if (crop) {
      image = centreCrop(image, request_.clipRatios.front());
      cropped_ = true;
    }
    images.push_back(std::move(image));
  }
  // Keep the session alive through the caller's closure, which may present again.
  auto self = shared_from_this();
  if (auto select = std::exchange(onSelect_, nullptr)) select(std::move(images), isOriginal);
  onCancel_ = nullptr;
}

void HeadlessPhotoPicker::Session::cancel() {
  if (!open_) return;
  open_ = false;
  auto self = shared_from_this();
  onSelect_ = nullptr;
  if (auto cancelled = std::exchange(onCancel_, nullptr)) cancelled();
}

void HeadlessPhotoPicker::queueChoice(std::vector<std::filesystem::path> files) {
  state().queued.emplace_back(std::move(files));
}

void HeadlessPhotoPicker::queueCancel() { state().queued.emplace_back(std::nullopt); }

const std::vector<std::shared_ptr<HeadlessPhotoPicker::Session>>& HeadlessPhotoPicker::sessions() {
  return state().sessions;
}

std::shared_ptr<HeadlessPhotoPicker::Session> HeadlessPhotoPicker::lastSession() {
  return state().sessions.empty() ? nullptr : state().sessions.back();
}

void HeadlessPhotoPicker::reset() { state() = State{}; }

ui::ImagePtr HeadlessPhotoPicker::centreCrop(const ui::ImagePtr& image, const ClipRatio& ratio) {
  if (!image || !(ratio.value1 > 0) || !(ratio.value2 > 0) || !std::isfinite(ratio.value1 / ratio.value2))
    return image;
  const int w = image->pixelWidth(), h = image->pixelHeight();
  const double want = ratio.value1 / ratio.value2;
  int cw = w, ch = h;
  if (static_cast<double>(w) / h > want)
    cw = std::max(1, static_cast<int>(std::lround(h * want)));
  else
    ch = std::max(1, static_cast<int>(std::lround(w / want)));
  if (cw == w && ch == h) return image;
  auto context = ui::ImageContext::pixels(cw, ch);
  if (!context.valid()) return image;
  // Draw the whole bitmap in pixels, shifted so its centre lands in the middle of the crop.
  context.drawImage(*image, ui::Rect{-(w - cw) / 2.0, -(h - ch) / 2.0, static_cast<double>(w), static_cast<double>(h)});
  auto cropped = context.takeImage();
  return cropped ? cropped : image;
}

}  // namespace photos
