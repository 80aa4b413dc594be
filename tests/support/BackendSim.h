#pragma once
// Test helper: runs the simulated back end as a child process on a free loopback port for one
// test, and stops it cleanly (SIGTERM, then waits). Owned by the test that starts it; not
// thread-safe. The program is the build's tools/backend-sim/backend-sim.

#include <csignal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class BackendSim {
 public:
  // Extra command-line arguments, e.g. {"--tick-ms", "20"} or {"--seed", "7"}.
  // Throws std::runtime_error when the program cannot start or does not report its port.
  static std::unique_ptr<BackendSim> start(const std::vector<std::string>& args = {});
  BackendSim(const BackendSim&) = delete;
  BackendSim& operator=(const BackendSim&) = delete;
  ~BackendSim();

  std::uint16_t port() const { return port_; }
  std::string httpBase() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string wsBase() const { return "ws://127.0.0.1:" + std::to_string(port_); }
  // The TLS port, when started with "--tls-cert" and "--tls-key"; 0 otherwise.
  std::uint16_t tlsPort() const { return tlsPort_; }

  // Sends `signal` and waits for the exit; returns the exit code, or 128 + signal when it was
  // killed (after a grace period it is killed with SIGKILL). Idempotent.
  int stop(int signal = SIGTERM);
  // What the program printed after its port line (read on stop).
  const std::string& output() const { return output_; }

 private:
  BackendSim() = default;
  int pid_ = -1;
  int out_ = -1;  // read end of the child's standard output
  std::uint16_t port_ = 0;
  std::uint16_t tlsPort_ = 0;
  int exitCode_ = -1;
  std::string output_;
};

// Where the program lives: $VUVUZ_BACKEND_SIM when set, else the build tree's copy.
std::string backendSimProgram();

}  // namespace testsupport
