#pragma once
// Sending a verification code to the signed-in user's phone from a screen: the busy HUD on the
// screen's view while the request runs, then the answer's message as a toast ("code sent" on
// success). Main thread only.

#include <functional>
#include <memory>

namespace ui {
class ViewController;
}

// `sent` runs after a successful send with the screen, unless the screen has gone meanwhile.
void OVSendCodeToUserPhone(ui::ViewController& screen, std::function<void(ui::ViewController&)> sent);

