#pragma once
// Stand-in for the full-screen video player until the chat's media lands: a black view that
// knows its file and closes on a tap; presenting adds it over the container's whole bounds.
// Owned by its container; main thread.

#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class ICAVPlayer : public ui::View {
 public:
  static std::shared_ptr<ICAVPlayer> initWithPlayerURL(const std::string& url);
  const std::string& url() const { return url_; }
  // Into `container`, else the key window's root view.
  void presentFromVideoView(const ui::View& from, ui::ViewPtr container, bool animated,
                            std::function<void()> completion);

 private:
  std::string url_;
};
