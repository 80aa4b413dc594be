#include "support/BackendSim.h"
#include "support/SimControl.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>

extern char** environ;

namespace {

TEST(BackendSim, StartsOnAFreePortServesAndStopsCleanlyOnEitherSignal) {
  for (int signal : {SIGTERM, SIGINT}) {
    auto sim = testsupport::BackendSim::start({"--tick-ms", "50"});
    ASSERT_NE(sim->port(), 0);
    // Without the device header the answer is an error envelope, not a crash.
    EXPECT_NE(testsupport::SimControl(sim->port()).raw("GET", "/front/common/update").find("\"code\":400"), std::string::npos);
    EXPECT_EQ(sim->stop(signal), 0) << signal;
    EXPECT_NE(sim->output().find("stopped"), std::string::npos);
  }
}

TEST(BackendSim, TwoServersRunSideBySideOnTheirOwnPorts) {
  auto a = testsupport::BackendSim::start();
  auto b = testsupport::BackendSim::start();
  EXPECT_NE(a->port(), b->port());
}

TEST(BackendSim, ABadSettingIsReportedNotServed) {
  EXPECT_THROW(testsupport::BackendSim::start({"--key-table", "not-hex"}), std::runtime_error);
}

// Reads what `fd` gives until `enough` says so, the end of file or the deadline; true at the end of file.
bool readUntil(int fd, std::string& into, std::chrono::seconds within, const std::function<bool()>& enough) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (!enough() && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return true;
    into.append(buf, static_cast<size_t>(n));
  }
  return false;
}

// A harness that crashes skips the server's stop; the server must not outlive it (a leftover
// holds the test runner's output open and the whole run hangs).
TEST(BackendSim, AServerWhoseHarnessCrashedEndsOnItsOwn) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t harness = fork();
  ASSERT_GE(harness, 0);
  if (harness == 0) {
    std::string program = testsupport::backendSimProgram(), parent = std::to_string(getpid());
    std::string port = "--port", zero = "0", parentFlag = "--parent-pid";
    char* argv[] = {program.data(), port.data(), zero.data(), parentFlag.data(), parent.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t server = -1;
    if (posix_spawn(&server, program.c_str(), &actions, nullptr, argv, environ) != 0) _exit(1);
    for (;;) pause();
  }
  close(out[1]);
  std::string printed;
  readUntil(out[0], printed, std::chrono::seconds(10), [&] { return printed.find("listening on") != std::string::npos; });
  ASSERT_NE(printed.find("listening on"), std::string::npos) << printed;
  kill(harness, SIGKILL);
  waitpid(harness, nullptr, 0);

  const bool ended = readUntil(out[0], printed, std::chrono::seconds(20), [] { return false; });
  close(out[0]);
  EXPECT_TRUE(ended) << "the server is still running; it printed: " << printed;
  EXPECT_NE(printed.find("stopped"), std::string::npos) << printed;
}

}  // namespace
