#pragma once
// Stand-in for the platform's "open in another application" menu: Linux here has no list of
// applications to hand a file to, so the menu never shows and presenting answers false. It keeps
// its file and counts the requests so a screen's use of it can be seen. Main thread.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

namespace quicklook {

class DocumentInteractionControllerDelegate {
 public:
  virtual ~DocumentInteractionControllerDelegate() = default;
};

class DocumentInteractionController {
 public:
  static std::shared_ptr<DocumentInteractionController> interactionControllerWithURL(const std::string& url);

  const std::string& URL() const { return url_; }
  std::weak_ptr<DocumentInteractionControllerDelegate> delegate;
  // False: no application offers to open the file.
  bool presentOpenInMenuFromRect(const ui::Rect& rect, const ui::View& inView, bool animated);
  int presentRequests() const { return requests_; }

 private:
  std::string url_;
  int requests_ = 0;
};

}  // namespace quicklook
