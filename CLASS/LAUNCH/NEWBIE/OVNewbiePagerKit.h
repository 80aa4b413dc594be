#pragma once
// What the guide pagers share: the full-screen horizontal paging collection, the screenshots of
// the screen's shape, a page's cell and the tap that moves to the next page. Free functions; main
// thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>
#include <vector>

namespace newbiepager {

// Added to the screen's view, the screen as its data source and delegate.
std::shared_ptr<ui::CollectionView> addCollection(ui::ViewController& screen,
                                                  const std::shared_ptr<ui::CollectionViewDataSource>& source,
                                                  const std::shared_ptr<ui::CollectionViewDelegate>& delegate);
// "<prefix-of-the-shape><n>.jpg" for n = 1 ... count; a missing file gives a white page.
std::vector<ui::ImagePtr> screenshots(const std::string& prefix2208, const std::string& prefix2688, int count);
ui::CollectionViewCellPtr page(ui::CollectionView& list, const ui::IndexPath& path, const ui::ImagePtr& image,
                               const ui::ViewPtr& cover);
// To the next page without animation; the last page stays.
void moveOn(ui::CollectionView& list, const ui::IndexPath& path, size_t count);

}  // namespace newbiepager
