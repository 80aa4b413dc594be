#pragma once
// Opens the photo component's full-screen viewer on a list of image addresses: English, the
// application's bar colours, light status bar, no tool bar; the pictures come through the shared
// image downloader. A class operation only; main thread only.

#include "UIKit/Controllers/ViewController.h"

#include <cstddef>
#include <string>
#include <vector>

class OVPhotoBroswer {
 public:
  OVPhotoBroswer() = delete;

  // Presents the viewer modally, animated, on `presenting`, at picture `selectIndex` (the first
  // when the index is past the list). Without a presenting screen nothing shows.
  static void showImageBrowser(const ui::ViewControllerPtr& presenting, const std::vector<std::string>& photos,
                               size_t selectIndex);
};
