#pragma once
// The desktop host's small dialogs for device events: a line to type or paste a link into, a file
// chooser for a notification payload, and a note for what went wrong. None of them blocks: each
// answers through its callback while our run loop keeps running. Main thread only.

#include <functional>
#include <string>

typedef struct _GtkWindow GtkWindow;

namespace host {

// Asks for a link; `open` gets the text when the tester presses Open (or Enter).
void askForLink(GtkWindow* parent, std::function<void(const std::string& text)> open);
// Asks for a JSON file; `chosen` gets its path.
void askForPayloadFile(GtkWindow* parent, std::function<void(const std::string& path)> chosen);
// Shows `message` until dismissed.
void showProblem(GtkWindow* parent, const std::string& message);

}  // namespace host
