#pragma once
// Stand-in for the platform's document preview until Linux gets a real viewer: its view shows the
// current item's text when the file is plain text (read as bytes, never run), and otherwise the
// file's name on a grey page. Items come from a data source as file addresses. Main thread.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quicklook {

class PreviewController;

class PreviewControllerDataSource {
 public:
  virtual ~PreviewControllerDataSource() = default;
  virtual std::int64_t numberOfPreviewItemsInPreviewController(PreviewController&) = 0;
  // A "file://" address or a plain path.
  virtual std::string previewItemAtIndex(PreviewController&, std::int64_t index) = 0;
};

class PreviewControllerDelegate {
 public:
  virtual ~PreviewControllerDelegate() = default;
};

class PreviewController : public ui::ViewController {
 public:
  std::weak_ptr<PreviewControllerDataSource> dataSource;
  std::weak_ptr<PreviewControllerDelegate> delegate;
  std::int64_t currentPreviewItemIndex = 0;

  void reloadData();
  // What the page shows now: the text of a text file, else the file's name.
  const std::shared_ptr<ui::TextView>& textView();
  const std::shared_ptr<ui::Label>& nameLabel();

 private:
  std::shared_ptr<ui::TextView> text_;
  std::shared_ptr<ui::Label> name_;
};

}  // namespace quicklook
