#include "LAUNCH/NEWBIE/OVNewbiePagerKit.h"

#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"
#include "LAUNCH/NEWBIE/OVNewbieCell.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Views/ImageView.h"

namespace newbiepager {

std::shared_ptr<ui::CollectionView> addCollection(ui::ViewController& screen,
                                                  const std::shared_ptr<ui::CollectionViewDataSource>& source,
                                                  const std::shared_ptr<ui::CollectionViewDelegate>& delegate) {
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setItemSize(OVNewbieCell::itemSize());
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setMinimumLineSpacing(0);
  layout->setMinimumInteritemSpacing(0);
  auto collection = std::make_shared<ui::CollectionView>(screen.view()->bounds(), layout);
  collection->setPagingEnabled(true);
  collection->setBackgroundColor(ui::Color::whiteColor());
  collection->setDelegate(delegate);
  collection->setDataSource(source);
  collection->setBounces(false);
  collection->registerClass<OVNewbieCell>(OVNewbieCell::cellID());
  screen.view()->addSubview(collection);
  return collection;
}

std::vector<ui::ImagePtr> screenshots(const std::string& prefix2208, const std::string& prefix2688, int count) {
  std::vector<ui::ImagePtr> images;
  const std::string prefix = OVApplicationNewbieTool::is2208Style() ? prefix2208 : prefix2688;
  for (int n = 1; n <= count; ++n) {
    // A bundle picture: decoded when its page draws, not four full screens at once.
    ui::ImagePtr image = ui::Image::named(prefix + std::to_string(n) + ".jpg");
    // A missing screenshot still gives its page, so the cover and its buttons show.
    if (!image) image = ui::Image::filled(OVNewbieCell::itemSize(), ui::Color::whiteColor());
    images.push_back(image);
  }
  return images;
}

ui::CollectionViewCellPtr page(ui::CollectionView& list, const ui::IndexPath& path, const ui::ImagePtr& image,
                               const ui::ViewPtr& cover) {
  auto cell = std::static_pointer_cast<OVNewbieCell>(
      list.dequeueReusableCellWithReuseIdentifier(OVNewbieCell::cellID(), path));
  cell->imageView->setImage(image);
  cell->setCoverView(cover);
  return cell;
}

void moveOn(ui::CollectionView& list, const ui::IndexPath& path, size_t count) {
  // Unsigned, as the page count is: with no pages nothing is "before the last".
  const auto n = std::uint64_t(path.row);
  if (count == 0 || n >= count - 1) return;
  list.scrollToItemAtIndexPath(ui::IndexPath::forRow(path.row + 1, path.section),
                               ui::CollectionViewScrollPosition::CenteredHorizontally, false);
}

}  // namespace newbiepager
