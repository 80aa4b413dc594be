#pragma once
// The photo picker of the desktop host: a file chooser for images (several when the request
// allows), over the host window. What is chosen is answered as the headless picker answers a
// choice (at most the request's count, files that are no image skipped, the crop applied when
// the request asks for the editor); closing the chooser cancels. Main thread only.

#include "Photos/HeadlessPhotoPicker.h"

typedef struct _GtkWindow GtkWindow;

namespace photos {

class FileChooserPhotoPicker : public HeadlessPhotoPicker {
 public:
  explicit FileChooserPhotoPicker(GtkWindow* parent) : parent_(parent) {}

  void present(const PhotoPickerRequest& request, const std::shared_ptr<ui::ViewController>& sender,
               PhotoPickerSelection onSelect, PhotoPickerCancel onCancel) override;

 private:
  GtkWindow* parent_;
};

}  // namespace photos
