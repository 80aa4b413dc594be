#include "support/BackendSim.h"

#include "support/BuildPaths.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testsupport {

std::string backendSimProgram() {
  if (const char* env = std::getenv("VUVUZ_BACKEND_SIM")) return env;
  return std::string(binaryDir()) + "/tools/backend-sim/backend-sim";
}

namespace {
// Reads what is available within `ms`; false on end of file or time-out.
bool readSome(int fd, std::string& into, int ms) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, ms) <= 0) return false;
  char buf[1024];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n <= 0) return false;
  into.append(buf, static_cast<std::size_t>(n));
  return true;
}
}  // namespace

std::unique_ptr<BackendSim> BackendSim::start(const std::vector<std::string>& args) {
  const std::string program = backendSimProgram();
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  // The server ends with this process even when a crash skips the destructor.
  std::vector<std::string> argvText = {program, "--port", "0", "--parent-pid", std::to_string(getpid())};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (rc != 0) {
    close(pipeFds[0]);
    throw std::runtime_error("cannot start " + program);
  }
  std::unique_ptr<BackendSim> sim(new BackendSim);
  sim->pid_ = pid;
  sim->out_ = pipeFds[0];

  const std::string marker = "listening on 127.0.0.1:";
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (text.find('\n', text.find(marker) == std::string::npos ? text.size() : text.find(marker)) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0 || !readSome(sim->out_, text, static_cast<int>(left)))
      throw std::runtime_error(program + " did not report its port; it printed: " + text);
  }
  const auto at = text.find(marker) + marker.size();
  sim->port_ = static_cast<std::uint16_t>(std::stoi(text.substr(at, text.find('\n', at) - at)));
  sim->output_ = text.substr(text.find('\n', at) + 1);
  const std::string tlsMarker = "tls port ";
  if (const auto t = text.find(tlsMarker); t != std::string::npos && t < at)
    sim->tlsPort_ = static_cast<std::uint16_t>(std::stoi(text.substr(t + tlsMarker.size())));
  return sim;
}

int BackendSim::stop(int signal) {
  if (pid_ < 0) return exitCode_;
  kill(pid_, signal);
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waiting for another process to end: there is no clock of ours to advance here.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    readSome(out_, output_, 10);
  }
  while (readSome(out_, output_, 0)) {
  }
  close(out_);
  pid_ = -1;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return exitCode_;
}

BackendSim::~BackendSim() { stop(); }

}  // namespace testsupport
