#include "Host/Desktop/DesktopHost.h"

#include "Foundation/Folders.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"
#include "Host/BackNavigation.h"
#include "Host/DesktopInput.h"
#include "Host/DeviceEvents.h"
#include "Host/Desktop/DesktopDialogs.h"
#include "Host/Desktop/GLibRunLoopWaiter.h"
#include "Host/Desktop/OffscreenFrame.h"
#include "Media/MediaDevices.h"
#include "MessageUI/Desktop/DesktopMailHandler.h"
#include "MessageUI/MailComposeViewController.h"
#include "Notifications/Desktop/DesktopNotificationCenter.h"
#include "Photos/Desktop/FileChooserPhotoPicker.h"
#include "UIKit/Application/Application.h"
#include "Host/KeyboardCover.h"
#include "UIKit/Drawing/DamageRegion.h"
#include "UIKit/Drawing/DamageTracker.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Application/Window.h"
#include "WebKit/Desktop/GtkWebEngine.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace host {

namespace {

constexpr guint kFrameMilliseconds = 16;

// Taken before main runs: the first frame's delay counts from the start of the process.
const auto kProcessStart = std::chrono::steady_clock::now();

ui::Point pointOf(double x, double y) { return {x, y}; }

}  // namespace

struct DesktopHost::Impl {
  GtkWidget* window = nullptr;
  // The canvas with the web views' widgets above it; a layout, whose own size (the screen's) is
  // all the window asks for: a page widget never stretches the window.
  GtkWidget* layout = nullptr;
  GtkWidget* canvas = nullptr;  // where our renderer draws the application's windows
  std::shared_ptr<GLibRunLoopWaiter> waiter = std::make_shared<GLibRunLoopWaiter>();
  std::unique_ptr<DesktopInput> input;
  guint frameTimer = 0;
  ui::Size shownSize;
  // What the canvas shows, to damage where a window or the keyboard was.
  std::vector<std::pair<const ui::Window*, ui::Rect>> shownWindows;
  std::optional<ui::Rect> shownKeyboard;
  bool drewOnce = false;
  OffscreenFrame offscreen;

  GtkWindow* gtkWindow() const { return GTK_WINDOW(window); }

  // Drawing ---

  static std::shared_ptr<ui::Window> windowAt(ui::Point p) {
    auto windows = ui::Application::sharedApplication().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
      const auto& w = *it;
      const ui::Rect f = w->frame();
      if (!w->isVisible() || !f.contains(p)) continue;
      if (w->hitTest({p.x - f.origin.x, p.y - f.origin.y})) return w;
    }
    return windows.empty() ? nullptr : windows.back();
  }

  // The part GTK asks for: what was invalidated, or what the desktop uncovered.
  static ui::DamageRegion clipRegion(cairo_t* cr) {
    ui::DamageRegion region;
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    if (list->status == CAIRO_STATUS_SUCCESS) {
      for (int i = 0; i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        region.add({r.x, r.y, r.width, r.height});
      }
    } else {
      double x0, y0, x1, y1;
      cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
      region.add({x0, y0, x1 - x0, y1 - y0});
    }
    cairo_rectangle_list_destroy(list);
    return region;
  }

  // The windows and the keyboard's place within `region`, over a white ground.
  void paintWindows(cairo_t* cr, const ui::DamageRegion& region) {
    for (const auto& w : ui::Application::sharedApplication().windows()) {
      const ui::Point origin = w->frame().origin, inside = w->bounds().origin;
      cairo_save(cr);
      cairo_translate(cr, origin.x, origin.y);
      ui::drawViewTreeInRegion(*w, cr, region.offsetBy(inside.x - origin.x, inside.y - origin.y));
      cairo_restore(cr);
    }
    // Where the phone's keyboard would cover the screen.
    if (shownKeyboard) drawKeyboardCover(cr, *shownKeyboard);
  }

  // GTK keeps the canvas outside the region, so only the region is painted again.
  void draw(cairo_t* cr) {
    invalidateDamage();  // the views' places must be current for the region's drawing
    const ui::DamageRegion region = clipRegion(cr);
    offscreen.paint(cr, region, [&](cairo_t* memory) { paintWindows(memory, region); });
    if (!std::exchange(drewOnce, true)) {
      const auto elapsed = std::chrono::steady_clock::now() - kProcessStart;
      foundation::log::info("first frame after {} ms",
                            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }
  }

  void invalidate(const ui::Rect& r) {
    const ui::Rect i = r.integral();
    if (!i.isEmpty()) gtk_widget_queue_draw_area(canvas, int(i.minX()), int(i.minY()), int(i.width()), int(i.height()));
  }

  // Lays the windows out, takes their damage and asks GTK to paint only that.
  void invalidateDamage() {
    std::vector<std::pair<const ui::Window*, ui::Rect>> now;
    for (const auto& w : ui::Application::sharedApplication().windows()) {
      w->layoutIfNeeded();
      const ui::Rect frame = w->frame();
      const ui::Point inside = w->bounds().origin;
      now.emplace_back(w.get(), frame);
      const ui::DamageRegion damage = ui::DamageTracker::collect(*w);
      for (const ui::Rect& r : damage.rects())
        invalidate(r.offsetBy(frame.origin.x - inside.x, frame.origin.y - inside.y));
    }
    if (now != shownWindows) {
      // A window came, went, moved or changed places with another: where they were and are.
      for (const auto& [w, f] : shownWindows) invalidate(f);
      for (const auto& [w, f] : now) invalidate(f);
      shownWindows = std::move(now);
    }
    const std::optional<ui::Rect> k = shownKeyboardFrame();
    if (k != shownKeyboard) {
      if (shownKeyboard) invalidate(*shownKeyboard);
      if (k) invalidate(*k);
      shownKeyboard = k;
    }
  }

  void frame() {
    const ui::Size size = ui::Screen::mainScreen().size();
    int width = 0, height = 0;
    gtk_window_get_size(gtkWindow(), &width, &height);
    if (size != shownSize || width != int(size.width) || height != int(size.height)) {
      shownSize = size;
      gtk_widget_set_size_request(canvas, int(size.width), int(size.height));
      gtk_widget_set_size_request(layout, int(size.width), int(size.height));
      gtk_window_resize(gtkWindow(), int(size.width), int(size.height));
      gtk_widget_queue_draw(canvas);
    }
    invalidateDamage();
    webkit::GtkWebEngine::placeAll();
  }

  // Device events ---

  void report(const std::string& problem) {
    if (problem.empty()) return;
    foundation::log::warn("{}", problem);
    showProblem(gtkWindow(), problem);
  }

  void rotate() { rotateDevice(); }
  void background() { toggleBackground(); }
  void askLink() {
    askForLink(gtkWindow(), [this](const std::string& text) { report(openTypedLink(text)); });
  }
  void askPayload() {
    askForPayloadFile(gtkWindow(), [this](const std::string& path) { report(deliverRemoteNotificationFile(path)); });
  }
  void close() {
    if (waiter->isClosed()) return;
    input->cancelAll();
    gtk_widget_hide(window);
    ui::Application::sharedApplication().terminate();
    waiter->close();
  }

  enum MenuAction { kRotate, kBackground, kLink, kPayload, kQuit };

  void perform(int action) {
    switch (action) {
      case kRotate: rotate(); break;
      case kBackground: background(); break;
      case kLink: askLink(); break;
      case kPayload: askPayload(); break;
      case kQuit: close(); break;
    }
  }

  void popupMenu(GdkEvent* event) {
    GtkWidget* menu = gtk_menu_new();
    const std::pair<const char*, MenuAction> items[] = {
        {"_Rotate (Ctrl+R)", kRotate},
        {"_Background / foreground (Ctrl+B)", kBackground},
        {"Open a _link... (Ctrl+L)", kLink},
        {"Deliver a remote _notification... (Ctrl+N)", kPayload},
        {"_Quit (Ctrl+Q)", kQuit},
    };
    for (const auto& [label, action] : items) {
      GtkWidget* entry = gtk_menu_item_new_with_mnemonic(label);
      g_object_set_data(G_OBJECT(entry), "vuvuz-action", GINT_TO_POINTER(action));
      g_signal_connect(entry, "activate", G_CALLBACK(+[](GtkMenuItem* self, gpointer d) {
                         static_cast<Impl*>(d)->perform(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(self), "vuvuz-action")));
                       }),
                       this);
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
    }
    gtk_widget_show_all(menu);
    gtk_menu_attach_to_widget(GTK_MENU(menu), canvas, nullptr);
    g_signal_connect(menu, "deactivate", G_CALLBACK(+[](GtkMenuShell* m, gpointer) {
                       // After the chosen item's activate has run.
                       g_idle_add([](gpointer m) { gtk_widget_destroy(GTK_WIDGET(m)); return G_SOURCE_REMOVE; }, m);
                     }),
                     nullptr);
    gtk_menu_popup_at_pointer(GTK_MENU(menu), event);
  }

  // Input ---

  bool key(GdkEventKey* event) {
    const bool ctrl = event->state & GDK_CONTROL_MASK;
    const guint key = gdk_keyval_to_lower(event->keyval);
    if (ctrl) {
      switch (key) {
        case GDK_KEY_r: rotate(); return true;
        case GDK_KEY_b: background(); return true;
        case GDK_KEY_l: askLink(); return true;
        case GDK_KEY_n: askPayload(); return true;
        case GDK_KEY_q: close(); return true;
        default: return false;
      }
    }
    // The device's swipe down on a presented screen.
    if (event->keyval == GDK_KEY_Escape) {
      auto* keyWindow = ui::Application::sharedApplication().keyWindow();
      return keyWindow && dismissTopPresented(*keyWindow);
    }
    // Typing into a page goes to the page.
    if (gtk_window_get_focus(gtkWindow()) != canvas) return false;
    switch (event->keyval) {
      case GDK_KEY_BackSpace: return input->deleteBackward();
      case GDK_KEY_Return:
      case GDK_KEY_KP_Enter: return input->returnKey();
      default: break;
    }
    if (event->state & GDK_MOD1_MASK) return false;
    const gunichar c = gdk_keyval_to_unicode(event->keyval);
    if (c < 0x20 || c == 0x7f) return false;
    char utf8[8] = {};
    g_unichar_to_utf8(c, utf8);
    return input->typeText(utf8);
  }

  void scroll(GdkEventScroll* event) {
    double dx = 0, dy = 0;
    switch (event->direction) {
      case GDK_SCROLL_UP: dy = -1; break;
      case GDK_SCROLL_DOWN: dy = 1; break;
      case GDK_SCROLL_LEFT: dx = -1; break;
      case GDK_SCROLL_RIGHT: dx = 1; break;
      case GDK_SCROLL_SMOOTH: gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy); break;
    }
    input->wheel(pointOf(event->x, event->y), dx, dy, event->state & GDK_CONTROL_MASK);
  }

  // Signals ---

  void connect() {
    g_signal_connect(window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer d) -> gboolean {
                       static_cast<Impl*>(d)->close();
                       return TRUE;  // the window goes with the host
                     }),
                     this);
    g_signal_connect(window, "key-press-event", G_CALLBACK(+[](GtkWidget*, GdkEventKey* e, gpointer d) -> gboolean {
                       return static_cast<Impl*>(d)->key(e);
                     }),
                     this);
    g_signal_connect(window, "focus-out-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer d) -> gboolean {
                       static_cast<Impl*>(d)->input->cancelAll();
                       return FALSE;
                     }),
                     this);
    g_signal_connect(canvas, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer d) -> gboolean {
                       static_cast<Impl*>(d)->draw(cr);
                       return TRUE;
                     }),
                     this);
    g_signal_connect(canvas, "button-press-event", G_CALLBACK(+[](GtkWidget* w, GdkEventButton* e, gpointer d) -> gboolean {
                       auto* impl = static_cast<Impl*>(d);
                       gtk_widget_grab_focus(w);
                       if (e->type != GDK_BUTTON_PRESS) return TRUE;  // double clicks come as taps
                       if (e->button == GDK_BUTTON_SECONDARY) impl->popupMenu(reinterpret_cast<GdkEvent*>(e));
                       else if (e->button == GDK_BUTTON_PRIMARY) impl->input->press(pointOf(e->x, e->y));
                       return TRUE;
                     }),
                     this);
    g_signal_connect(canvas, "button-release-event", G_CALLBACK(+[](GtkWidget*, GdkEventButton* e, gpointer d) -> gboolean {
                       if (e->button == GDK_BUTTON_PRIMARY) static_cast<Impl*>(d)->input->release(pointOf(e->x, e->y));
                       return TRUE;
                     }),
                     this);
    g_signal_connect(canvas, "motion-notify-event", G_CALLBACK(+[](GtkWidget*, GdkEventMotion* e, gpointer d) -> gboolean {
                       static_cast<Impl*>(d)->input->drag(pointOf(e->x, e->y));
                       return TRUE;
                     }),
                     this);
    g_signal_connect(canvas, "scroll-event", G_CALLBACK(+[](GtkWidget*, GdkEventScroll* e, gpointer d) -> gboolean {
                       static_cast<Impl*>(d)->scroll(e);
                       return TRUE;
                     }),
                     this);
  }
};

std::unique_ptr<DesktopHost> DesktopHost::open(const DesktopOptions& options) {
  if (!gtk_init_check(nullptr, nullptr)) {
    foundation::log::warn("no display GTK can use: running headless");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(impl->window), "vuvuz");
  gtk_window_set_resizable(GTK_WINDOW(impl->window), FALSE);
  impl->layout = gtk_layout_new(nullptr, nullptr);
  impl->canvas = gtk_drawing_area_new();
  gtk_widget_set_can_focus(impl->canvas, TRUE);
  gtk_widget_add_events(impl->canvas, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_BUTTON1_MOTION_MASK |
                                          GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
  gtk_layout_put(GTK_LAYOUT(impl->layout), impl->canvas, 0, 0);
  gtk_container_add(GTK_CONTAINER(impl->window), impl->layout);

  // Points are the window's logical pixels; on a HiDPI display GTK scales them, and the
  // application draws its hairlines at the display's scale.
  ui::Screen::Metrics metrics = options.screen;
  metrics.scale = std::max(1, gtk_widget_get_scale_factor(impl->window));
  ui::Screen::setMainScreen(metrics);
  impl->shownSize = ui::Screen::mainScreen().size();
  gtk_widget_set_size_request(impl->canvas, int(impl->shownSize.width), int(impl->shownSize.height));
  gtk_widget_set_size_request(impl->layout, int(impl->shownSize.width), int(impl->shownSize.height));

  impl->input = std::make_unique<DesktopInput>(&Impl::windowAt);
  impl->connect();

  webkit::GtkWebEngine::setContainer(impl->layout);
  webkit::setWebEngineFactory(webkit::GtkWebEngine::factory());
  notifications::UserNotificationCenter::setFactory(
      [] { return std::make_unique<notifications::DesktopNotificationCenter>(); });
  GtkWindow* parent = impl->gtkWindow();
  photos::PhotoPicker::setFactory([parent] { return std::make_shared<photos::FileChooserPhotoPicker>(parent); });
  media::setMediaDevices(media::MediaDevices::Desktop);
  ui::MailComposeViewController::setOutsideComposer(&ui::openInDesktopMailHandler);

  foundation::setRunLoopWaiter(impl->waiter);
  impl->frameTimer = g_timeout_add(kFrameMilliseconds, [](gpointer d) -> gboolean {
    static_cast<Impl*>(d)->frame();
    return G_SOURCE_CONTINUE;
  }, impl.get());

  gtk_widget_show_all(impl->window);
  gtk_widget_grab_focus(impl->canvas);
  foundation::log::info("desktop window {}x{} points at scale {}", impl->shownSize.width, impl->shownSize.height,
                        metrics.scale);
  return std::unique_ptr<DesktopHost>(new DesktopHost(std::move(impl)));
}

DesktopHost::DesktopHost(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

DesktopHost::~DesktopHost() {
  g_source_remove(impl_->frameTimer);
  impl_->input.reset();
  foundation::setRunLoopWaiter(nullptr);
  webkit::setWebEngineFactory({});
  webkit::GtkWebEngine::setContainer(nullptr);
  photos::PhotoPicker::setFactory({});
  media::setMediaDevices(media::MediaDevices::Headless);
  ui::MailComposeViewController::setOutsideComposer({});
  notifications::UserNotificationCenter::setFactory({});
  gtk_widget_destroy(impl_->window);
  // Lets GTK finish what the destruction queued.
  for (int i = 0; i < 100 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

bool DesktopHost::isClosed() const { return impl_->waiter->isClosed(); }

std::unique_ptr<DesktopHost> openDesktopHostIfWanted(const std::vector<std::string>& arguments, std::string& error) {
  error.clear();
  if (!wantsDesktopWindow(arguments, foundation::processEnvironment())) return nullptr;
  auto parsed = parseDesktopOptions(arguments);
  if (!parsed.options) {
    error = parsed.error;
    return nullptr;
  }
  return DesktopHost::open(*parsed.options);
}

}  // namespace host
