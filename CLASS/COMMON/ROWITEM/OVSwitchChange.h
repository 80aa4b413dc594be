#pragma once
// A user's flip of a switch that shows one of the per-user back-end switches: the change goes
// through OVSwitchManager, and when the back end refuses it or it fails, the switch moves back,
// animated, to the manager's cached state (the manager has shown the message). Every switch
// screen sends its flips through here, so none shows a state the server did not take. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {
class Switch;
}

// `completion` (may be empty) runs after the answer, with whether the change was taken. The
// switch is held weakly: a screen that went meanwhile is left alone.
void ov_sendSwitchChange(const std::shared_ptr<ui::Switch>& control, std::uint64_t type, bool on,
                         std::function<void(bool success)> completion = {});
