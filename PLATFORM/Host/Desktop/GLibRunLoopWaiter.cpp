#include "Host/Desktop/GLibRunLoopWaiter.h"

#include "Foundation/RunLoop.h"

#include <glib.h>

#include <algorithm>
#include <vector>

namespace host {

namespace {

gboolean noop(gpointer) { return G_SOURCE_REMOVE; }

// A source that wakes the context when one of its descriptors is ready and keeps what came back
// for the run loop (GLib clears it after the dispatch).
struct DescriptorSource {
  GSource source;
  std::span<pollfd>* descriptors;
  std::vector<gpointer>* tags;
};
gboolean keepReady(GSource* source, GSourceFunc, gpointer) {
  auto* self = reinterpret_cast<DescriptorSource*>(source);
  for (std::size_t i = 0; i < self->descriptors->size(); ++i) {
    // GLib's conditions are poll()'s bits.
    (*self->descriptors)[i].revents = static_cast<short>(g_source_query_unix_fd(source, (*self->tags)[i]));
  }
  return G_SOURCE_CONTINUE;
}
GSourceFuncs descriptorFuncs = {nullptr, nullptr, keepReady, nullptr, nullptr, nullptr};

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

void GLibRunLoopWaiter::waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline, std::span<pollfd> descriptors) {
  GSource* source = g_source_new(&descriptorFuncs, sizeof(DescriptorSource));
  std::vector<gpointer> tags;
  tags.reserve(descriptors.size());
  for (auto& each : descriptors) {
    each.revents = 0;
    tags.push_back(g_source_add_unix_fd(source, each.fd, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR)));
  }
  auto* self = reinterpret_cast<DescriptorSource*>(source);
  self->descriptors = &descriptors;
  self->tags = &tags;
  g_source_attach(source, nullptr);
  waitUntil(deadline);
  g_source_destroy(source);
  g_source_unref(source);
}

void GLibRunLoopWaiter::wake() { g_main_context_wakeup(nullptr); }

void GLibRunLoopWaiter::close() {
  closed_ = true;
  foundation::RunLoop::main().stop();
}

}  // namespace host
