// A test process has no push service unless a test starts the simulated back end and points
// VUVUZ_SOCKET_URL at it. Until then a signed-in session's chat connections dial a loopback port
// nobody listens on (refused at once), never the shipped host.
#include <cstdlib>

namespace {

const bool kPushStaysOnLoopback = [] { return ::setenv("VUVUZ_SOCKET_URL", "ws://127.0.0.1:9", 0) == 0; }();

}  // namespace
