#include "Host/Desktop/DesktopHost.h"

#include "Foundation/RunLoop.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"

#include "support/FreshApplication.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <array>
#include <vector>
#include <cstring>

namespace host {
namespace {

GtkWindow* hostWindow() {
  GtkWindow* found = nullptr;
  GList* all = gtk_window_list_toplevels();
  for (GList* w = all; w; w = w->next) {
    const char* title = gtk_window_get_title(GTK_WINDOW(w->data));
    if (title && std::strcmp(title, "vuvuz") == 0) found = GTK_WINDOW(w->data);
  }
  g_list_free(all);
  return found;
}

// The colour at a point of the window as the X server shows it.
std::array<int, 3> pixelAt(GtkWindow* window, int x, int y) {
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(gtk_widget_get_window(GTK_WIDGET(window)), x, y, 1, 1);
  if (!shot) return {-1, -1, -1};
  const guchar* p = gdk_pixbuf_get_pixels(shot);
  std::array<int, 3> rgb{p[0], p[1], p[2]};
  g_object_unref(shot);
  return rgb;
}

class DesktopHostTest : public testsupport::FreshApplicationTest {
 protected:
  void SetUp() override {
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no display";
    foundation::RunLoop::main().removeAllWork();
  }
};

TEST_F(DesktopHostTest, ShowsTheApplicationAtThePhoneSizeTakesClicksAndClosingEndsTheLoop) {
  DesktopOptions options;
  options.screen.portraitSize = {390, 844};
  auto host = DesktopHost::open(options);
  ASSERT_TRUE(host);
  EXPECT_EQ(ui::Screen::mainScreen().size(), (ui::Size{390, 844}));

  struct Delegate : ui::ApplicationDelegate {
    bool terminated = false;
    void applicationWillTerminate(ui::Application&) override { terminated = true; }
  };
  auto delegate = std::make_shared<Delegate>();
  auto& app = ui::Application::sharedApplication();
  app.setDelegate(delegate);
  app.launch();
  auto window = std::make_shared<ui::Window>();
  auto screen = std::make_shared<ui::ViewController>();
  screen->view()->setBackgroundColor(ui::Color::white(1));
  auto button = std::make_shared<ui::Button>(ui::Rect{0, 100, 390, 100});
  button->setBackgroundColor(ui::Color::rgba(1, 0, 0));
  int taps = 0;
  button->addTarget([&](ui::Control& b, ui::ControlEvent) {
    ++taps;
    b.setBackgroundColor(ui::Color::rgba(0, 0, 1));
  }, ui::ControlEventTouchUpInside);
  screen->view()->addSubview(button);
  window->setRootViewController(screen);
  window->makeKeyAndVisible();
  app.becomeActive();

  GtkWindow* shown = hostWindow();
  ASSERT_NE(shown, nullptr);
  foundation::RunLoop::main().runUntil([&] { return pixelAt(shown, 20, 150)[0] > 200; }, 10);
  int width = 0, height = 0;
  gtk_window_get_size(shown, &width, &height);
  EXPECT_EQ(width, 390);
  EXPECT_EQ(height, 844);
  EXPECT_EQ(pixelAt(shown, 20, 150), (std::array<int, 3>{255, 0, 0})) << "the button is drawn";
  EXPECT_EQ(pixelAt(shown, 20, 400), (std::array<int, 3>{255, 255, 255}));

  // A click on the drawing surface (the first child of the window's layout), as GDK delivers it.
  GList* children = gtk_container_get_children(GTK_CONTAINER(gtk_bin_get_child(GTK_BIN(shown))));
  ASSERT_NE(children, nullptr);
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(children->data));
  g_list_free(children);
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(surface));
    event->button.x = 20;
    event->button.y = 150;
    event->button.button = 1;
    event->button.time = GDK_CURRENT_TIME;
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  foundation::RunLoop::main().runUntil([&] { return taps > 0 && pixelAt(shown, 20, 150)[2] > 200; }, 10);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(pixelAt(shown, 20, 150), (std::array<int, 3>{0, 0, 255})) << "redrawn after the change";

  // Closing the window as a window manager would: the run loop returns and the app terminates.
  g_idle_add([](gpointer w) {
    gtk_window_close(GTK_WINDOW(w));
    return G_SOURCE_REMOVE;
  }, shown);
  foundation::RunLoop::main().run();
  EXPECT_TRUE(host->isClosed());
  EXPECT_TRUE(delegate->terminated);
  EXPECT_FALSE(foundation::RunLoop::main().runUntil([] { return false; }, 0.05)) << "later loops end at once too";

  window->resignVisible();
  host.reset();
  EXPECT_EQ(hostWindow(), nullptr);
  EXPECT_EQ(ui::Screen::mainScreen().size(), (ui::Size{390, 844})) << "the screen stays for the rest of the run";
  ui::Screen::setMainScreen({});
}

// The part of the canvas each draw paints, as GTK clips it.
std::vector<std::array<double, 4>> drawnClips;

gboolean recordClip(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
  if (count < 2) return TRUE;
  auto* cr = static_cast<cairo_t*>(g_value_get_boxed(&values[1]));
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  drawnClips.push_back({x0, y0, x1, y1});
  return TRUE;
}

TEST_F(DesktopHostTest, AChangeRepaintsOnlyWhereItIs) {
  DesktopOptions options;
  auto host = DesktopHost::open(options);
  ASSERT_TRUE(host);
  auto& app = ui::Application::sharedApplication();
  app.launch();
  auto window = std::make_shared<ui::Window>();
  auto screen = std::make_shared<ui::ViewController>();
  screen->view()->setBackgroundColor(ui::Color::white(1));
  auto dot = std::make_shared<ui::View>(ui::Rect{100, 300, 40, 40});
  dot->setBackgroundColor(ui::Color::rgba(1, 0, 0));
  screen->view()->addSubview(dot);
  window->setRootViewController(screen);
  window->makeKeyAndVisible();
  app.becomeActive();
  GtkWindow* shown = hostWindow();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return pixelAt(shown, 120, 320)[0] > 200; }, 10));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);  // whatever else GTK paints at first

  const guint signal = g_signal_lookup("draw", GTK_TYPE_WIDGET);
  const gulong hook = g_signal_add_emission_hook(signal, 0, recordClip, nullptr, nullptr);
  drawnClips.clear();
  dot->setBackgroundColor(ui::Color::rgba(0, 0, 1));
  EXPECT_TRUE(foundation::RunLoop::main().runUntil([&] { return pixelAt(shown, 120, 320)[2] > 200; }, 10));
  g_signal_remove_emission_hook(signal, hook);

  ASSERT_FALSE(drawnClips.empty());
  for (const auto& [x0, y0, x1, y1] : drawnClips) {
    // The canvas's own draw; the window's and its container's come with the same clip.
    EXPECT_GE(x0, 99);
    EXPECT_GE(y0, 299);
    EXPECT_LE(x1, 141);
    EXPECT_LE(y1, 341);
  }
  EXPECT_EQ(pixelAt(shown, 20, 400), (std::array<int, 3>{255, 255, 255}));

  window->resignVisible();
  host.reset();
  ui::Screen::setMainScreen({});
}

}  // namespace
}  // namespace host
