#pragma once
// SIGINT, SIGTERM and SIGHUP as a request to end the program in order: the first one of any calls
// `onRequest` on a watcher thread (it may only post work or set flags); a second one ends the
// process by the signal's default action, for a program that does not come to an end. Also
// when the shell started the program with SIGINT ignored (a background job); a SIGHUP ignored
// at the start (nohup) stays ignored.

#include <functional>

namespace foundation::TerminationSignals {

// Once per process; later calls change nothing.
void install(std::function<void()> onRequest);
// A signal asked the program to end.
bool requested();

}  // namespace foundation::TerminationSignals
