#pragma once
// The demo run's trading history: two open positions, a pending order and a few closed deals on the
// demo user's live account, placed through the broker as a client would place them.

namespace sim {

class DemoWorld;

// False when the broker refused one of the orders (the world is then partly seeded).
bool seedDemoTrades(DemoWorld& world);

}  // namespace sim
