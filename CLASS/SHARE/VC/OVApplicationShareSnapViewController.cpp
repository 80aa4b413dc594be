#include "SHARE/VC/OVApplicationShareSnapViewController.h"

void OVApplicationShareSnapViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::black().withAlpha(0.6));
  if (!snapView) return;
  const ui::Rect page = view()->bounds();
  const ui::Size size = snapView->frame().size;
  snapView->setFrame({{(page.width() - size.width) / 2, (page.height() - size.height) / 2}, size});
  view()->addSubview(snapView);
}
