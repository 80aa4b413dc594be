#pragma once
// One row of the local pop-up options list of the chat screens: text, icon, an optional avatar
// (a picture, or an address loaded when no picture is set) and what choosing the row does. A
// plain record; main thread.

#include "UIKit/Drawing/Image.h"

#include <functional>
#include <memory>
#include <string>

class OVApplicationOptionsDataModel {
 public:
  std::string title;
  ui::ImagePtr image;
  ui::ImagePtr avatar;
  std::string avatarUrl;
  std::function<void()> block;

  static std::shared_ptr<OVApplicationOptionsDataModel> modelWithTitle(std::string title, ui::ImagePtr image,
                                                                       std::function<void()> block) {
    auto model = std::make_shared<OVApplicationOptionsDataModel>();
    model->title = std::move(title);
    model->image = std::move(image);
    model->block = std::move(block);
    return model;
  }
};
