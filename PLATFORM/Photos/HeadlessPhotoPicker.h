#pragma once
// The headless photo picker: nothing shows; each presentation becomes an open session that a
// test or script answers by choosing image files or cancelling. An answer queued beforehand is
// given on the next main-queue turn. A picked image keeps its file's bytes and is decoded no
// larger than it is drawn (see Image::photoFromFile). The crop editor, when asked for,
// centre-crops each picked image to the first crop ratio, as a user accepting the editor's
// default frame would. Main thread only.

#include "Photos/PhotoPicker.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace photos {

class HeadlessPhotoPicker : public PhotoPicker {
 public:
  // One presentation, until it is answered.
  class Session : public std::enable_shared_from_this<Session> {
   public:
    const PhotoPickerRequest& request() const { return request_; }
    // The screen that presented the picker, while it lives: a session outlives its screen.
    std::shared_ptr<ui::ViewController> sender() const { return sender_.lock(); }
    bool isOpen() const { return open_; }
    // True when the crop editor ran on the chosen images.
    bool didCrop() const { return cropped_; }

    // Picks the files, at most the request's maximum, in order; files that are not images are
    // skipped. Answers the selection (possibly empty) and closes the session.
    void choose(const std::vector<std::filesystem::path>& files, bool isOriginal = false);
    void cancel();

   private:
    friend class HeadlessPhotoPicker;
    PhotoPickerRequest request_;
    std::weak_ptr<ui::ViewController> sender_;
    PhotoPickerSelection onSelect_;
    PhotoPickerCancel onCancel_;
    bool open_ = true;
    bool cropped_ = false;
  };

  void present(const PhotoPickerRequest& request, const std::shared_ptr<ui::ViewController>& sender,
               PhotoPickerSelection onSelect, PhotoPickerCancel onCancel) override;

  // Answers for the next presentations, in order: files to choose, or a cancel (none).
  static void queueChoice(std::vector<std::filesystem::path> files);
  static void queueCancel();
  // Every presentation so far, oldest first; the last one, or none.
  static const std::vector<std::shared_ptr<Session>>& sessions();
  static std::shared_ptr<Session> lastSession();
  // Forgets sessions and queued answers (tests).
  static void reset();

  // The centre part of `image` with the proportions `ratio` (the whole image for a degenerate
  // ratio).
  static ui::ImagePtr centreCrop(const ui::ImagePtr& image, const ClipRatio& ratio);
};

}  // namespace photos
