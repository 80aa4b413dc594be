#pragma once
// The image loader for image views: the picture at an address from the image cache, else the
// placeholder now and the downloaded picture when it arrives (kept in the cache, memory and disk).
// Without a placeholder of its own, a view shows a neutral tile while it waits, when the picture
// fails or when there is no address, never a hole. A view asked for another address meanwhile
// keeps the newer one. Only addresses the message pictures' rule takes are fetched, each once
// however often rows redraw; one that failed is not fetched again until the app forgets the
// failures (a screen opens). Main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/ImageView.h"

#include <memory>
#include <string>

// The neutral tile shown where a picture is on its way or could not be had.
ui::ImagePtr ov_loadingPlaceholderImage();

void ov_setImageWithURL(const std::shared_ptr<ui::ImageView>& view, const std::string& url,
                        ui::ImagePtr placeholder = nullptr);
