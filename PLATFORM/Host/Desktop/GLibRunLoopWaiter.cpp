#include "Host/Desktop/GLibRunLoopWaiter.h"

#include "Foundation/RunLoop.h"

#include <glib.h>

#include <algorithm>

namespace host {

namespace {

gboolean noop(gpointer) { return G_SOURCE_REMOVE; }

}  // namespace

void GLibRunLoopWaiter::waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline) {
  if (closed_) {
    foundation::RunLoop::main().stop();
    return;
  }
  GSource* timeout = nullptr;
  if (deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      g_main_context_iteration(nullptr, FALSE);
      return;
    }
    // Rounded up: waking a millisecond early would only spin.
    timeout = g_timeout_source_new(static_cast<guint>(std::min<long long>(left.count() + 1, G_MAXINT)));
    g_source_set_callback(timeout, noop, nullptr, nullptr);
    g_source_attach(timeout, nullptr);
  }
  g_main_context_iteration(nullptr, TRUE);
  if (timeout) {
    g_source_destroy(timeout);  // harmless when it fired and removed itself
    g_source_unref(timeout);
  }
  if (closed_) foundation::RunLoop::main().stop();
}

void GLibRunLoopWaiter::wake() { g_main_context_wakeup(nullptr); }

void GLibRunLoopWaiter::close() {
  closed_ = true;
  foundation::RunLoop::main().stop();
}

}  // namespace host
