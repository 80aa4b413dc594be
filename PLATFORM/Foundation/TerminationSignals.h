#pragma once
// SIGINT and SIGTERM as a request to end the program in order: the first one of either calls
// `onRequest` on a watcher thread (it may only post work or set flags); a second one ends the
// process by the signal's default action, for a program that does not come to an end. Also
// when the shell started the program with SIGINT ignored (a background job).

#include <functional>

namespace foundation::TerminationSignals {

// Once per process; later calls change nothing.
void install(std::function<void()> onRequest);
// A signal asked the program to end.
bool requested();

}  // namespace foundation::TerminationSignals
