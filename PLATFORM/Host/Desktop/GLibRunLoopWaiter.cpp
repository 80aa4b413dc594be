#include "Host/Desktop/GLibRunLoopWaiter.h"

#include "Foundation/RunLoop.h"

#include <glib.h>

#include <algorithm>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace host {

namespace {

// The wait's source: it ends a wait at its deadline (through its poll time-out, so nothing is
// attached per wait) or when one of the watched descriptors is ready, and keeps what came back
// for the run loop (GLib clears it after the dispatch).
struct WaitSource {
  GSource source;
  std::optional<std::chrono::steady_clock::time_point> deadline;
  std::span<pollfd> descriptors;
  const std::vector<void*>* tags;
};

WaitSource* waitOf(GSource* source) { return reinterpret_cast<WaitSource*>(source); }

gboolean due(GSource* source, gint* timeout) {
  const auto& deadline = waitOf(source)->deadline;
  if (!deadline) {
    *timeout = -1;
    return FALSE;
  }
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
  if (left.count() < 0) {
    *timeout = 0;
    return TRUE;
  }
  // Rounded up: waking a millisecond early would only spin.
  *timeout = static_cast<gint>(std::min<long long>(left.count() + 1, G_MAXINT));
  return FALSE;
}

gboolean ready(GSource* source) {
  auto* self = waitOf(source);
  if (self->deadline && std::chrono::steady_clock::now() >= *self->deadline) return TRUE;
  for (gpointer tag : *self->tags)
    if (g_source_query_unix_fd(source, tag) != 0) return TRUE;
  return FALSE;
}

gboolean keepReady(GSource* source, GSourceFunc, gpointer) {
  auto* self = waitOf(source);
  for (std::size_t i = 0; i < self->descriptors.size() && i < self->tags->size(); ++i) {
    // GLib's conditions are poll()'s bits.
    self->descriptors[i].revents = static_cast<short>(g_source_query_unix_fd(source, (*self->tags)[i]));
  }
  return G_SOURCE_CONTINUE;
}

GSourceFuncs waitFuncs = {due, ready, keepReady, nullptr, nullptr, nullptr};

}  // namespace

GLibRunLoopWaiter::~GLibRunLoopWaiter() {
  if (!source_) return;
  g_source_destroy(source_);
  g_source_unref(source_);
}

void GLibRunLoopWaiter::watch(std::span<pollfd> descriptors) {
  if (!source_) {
    source_ = g_source_new(&waitFuncs, sizeof(WaitSource));
    auto* self = waitOf(source_);
    new (&self->deadline) std::optional<std::chrono::steady_clock::time_point>();
    new (&self->descriptors) std::span<pollfd>();
    self->tags = &tags_;
    g_source_attach(source_, nullptr);
  }
  bool same = descriptors.size() == watched_.size();
  for (std::size_t i = 0; same && i < descriptors.size(); ++i) same = descriptors[i].fd == watched_[i];
  if (!same) {
    // Only a changed set is told to GLib: each change wakes the context once.
    for (gpointer tag : tags_) g_source_remove_unix_fd(source_, tag);
    tags_.clear();
    watched_.clear();
    for (const auto& each : descriptors) {
      watched_.push_back(each.fd);
      tags_.push_back(g_source_add_unix_fd(source_, each.fd, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR)));
    }
  }
  for (auto& each : descriptors) each.revents = 0;
  waitOf(source_)->descriptors = descriptors;
}

void GLibRunLoopWaiter::waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline) {
  waitUntil(deadline, {});
}

void GLibRunLoopWaiter::waitUntil(std::optional<std::chrono::steady_clock::time_point> deadline, std::span<pollfd> descriptors) {
  if (closed_) {
    foundation::RunLoop::main().stop();
    return;
  }
  watch(descriptors);
  auto* self = waitOf(source_);
  self->deadline = deadline;
  const bool late = deadline && *deadline <= std::chrono::steady_clock::now();
  g_main_context_iteration(nullptr, late ? FALSE : TRUE);
  self->deadline.reset();
  self->descriptors = {};
  if (closed_) foundation::RunLoop::main().stop();
}

void GLibRunLoopWaiter::wake() { g_main_context_wakeup(nullptr); }

void GLibRunLoopWaiter::close() {
  closed_ = true;
  foundation::RunLoop::main().stop();
}

}  // namespace host
