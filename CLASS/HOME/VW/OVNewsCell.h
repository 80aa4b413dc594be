#pragma once
// The rows of the news list: a text row (headline, time, views, likes), a row with a thumbnail at
// the right, and the large picture row the list uses for a first article with a picture. Rows send
// nothing themselves: the host answers the like tap. The table owns them; main thread only.

#include "HOME/VW/OVHomeFeedCell.h"
#include "UIKit/Views/ImageView.h"

#include <functional>
#include <memory>

struct OVHomeNews;

class OVNewsCell : public OVHomeFeedCell {
 public:
  using OVHomeFeedCell::OVHomeFeedCell;
  OV_CELL_CLASS(OVNewsCell)
  static double rowHeight() { return 112; }

  void qrn_onInitViews() override;
  // With no record the row stays as it was.
  virtual void setModel(const std::shared_ptr<OVHomeNews>& model);
  const std::shared_ptr<OVHomeNews>& model() const { return model_; }

  ui::ViewPtr line;

 protected:
  std::shared_ptr<OVHomeNews> model_;
};

class OVNewsImageCell : public OVNewsCell {
 public:
  using OVNewsCell::OVNewsCell;
  OV_CELL_CLASS(OVNewsImageCell)
  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVHomeNews>& model) override;

  std::shared_ptr<ui::ImageView> coverImageView;
};

class OVNewsBigImageCell : public OVNewsImageCell {
 public:
  using OVNewsImageCell::OVNewsImageCell;
  OV_CELL_CLASS(OVNewsBigImageCell)
  static double rowHeight() { return 220; }
  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVHomeNews>& model) override;
  // The large picture's address: the banner, else the thumbnail.
  static const std::string& pictureURL(const OVHomeNews& news);
};
