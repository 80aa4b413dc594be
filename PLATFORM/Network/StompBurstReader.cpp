#include "Network/StompBurstReader.h"

namespace stomp {

BurstReader::State BurstReader::stop() {
  // The decoder still borrows the rest of the burst, which goes back to its owner on return.
  decoder_.keepRest();
  return state_ = State::Stopped;
}

}  // namespace stomp
