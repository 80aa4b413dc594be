// The application program as a user starts it: its command line, the checks made before anything
// runs, and a headless run from another working folder.
#include "support/BackendSim.h"
#include "support/BuildPaths.h"
#include "support/TemporaryDataRoot.h"

#include "Foundation/Bundle.h"
#include "UIKit/Drawing/Image.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace {

struct ProgramRun {
  int status = -1;
  std::string out, err;
};

std::string program() { return std::string(testsupport::binaryDir()) + "/vuvuz"; }

// Starts the program (or `path`) in `folder` with `arguments`, headless, off any desktop keyring and with its
// resources found beside itself; `environment` adds NAME=VALUE entries. `ignoreInterrupts` starts
// it as a shell starts a background job.
pid_t startProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment = {}, bool ignoreInterrupts = false,
                   std::string path = program()) {
  const auto out = folder / "stdout.txt", err = folder / "stderr.txt";
  std::vector<char*> argv{path.data()};
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(o, STDOUT_FILENO);
    ::dup2(e, STDERR_FILENO);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "VUVUZ_RESOURCES", "VUVUZ_DATA_ROOT",
                             "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "VUVUZ_SCREENSHOTS"})
      ::unsetenv(name);
    for (const auto& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
    if (ignoreInterrupts) ::signal(SIGINT, SIG_IGN);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

ProgramRun finishProgram(const std::filesystem::path& folder, pid_t pid) {
  ProgramRun run;
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = foundation::Bundle::readFile(folder / "stdout.txt").value_or("");
  run.err = foundation::Bundle::readFile(folder / "stderr.txt").value_or("");
  return run;
}

// Waits, up to 30 s, for a program started in `folder` to say it has started.
bool waitForStart(const std::filesystem::path& folder) {
  for (int i = 0; i < 600; ++i) {
    if (foundation::Bundle::readFile(folder / "stderr.txt").value_or("").find("started (headless)") !=
        std::string::npos)
      return true;
    ::usleep(50 * 1000);
  }
  return false;
}

// Waits, up to `seconds`, for `pid` to end, leaving it to be reaped; one that goes on is killed.
bool endsOnItsOwn(pid_t pid, int seconds = 20) {
  for (int i = 0; i < seconds * 20; ++i) {
    siginfo_t info{};
    if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return true;
    ::usleep(50 * 1000);
  }
  ::kill(pid, SIGKILL);
  return false;
}

ProgramRun runProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment = {}) {
  return finishProgram(folder, startProgram(folder, arguments, environment));
}

class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::access(program().c_str(), X_OK) != 0) GTEST_SKIP() << "needs the built program " << program();
    std::ofstream(folder.path() / "a-file") << "not a folder";
  }
  std::string inFolder(const std::string& name) const { return (folder.path() / name).string(); }

  testsupport::TemporaryFolder folder;
};

TEST_F(Startup, HelpPrintsTheFlags) {
  const ProgramRun run = runProgram(folder.path(), {"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* flag : {"--headless", "--screen", "--data-root", "--screenshots", "--script"})
    EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

// The launcher starts the program beside itself, wherever it was copied, and says which one it
// could not start.
TEST_F(Startup, TheLauncherStartsTheHeadlessProgramBesideItOrSaysItIsMissing) {
  const auto launcher = folder.path() / "vuvuz";
  std::filesystem::copy_file(program(), launcher);
  const ProgramRun missing = finishProgram(folder.path(), startProgram(folder.path(), {"--help"}, {}, false, launcher));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot start " + inFolder("vuvuz-headless") + ": No such file"), std::string::npos)
      << missing.err;

  std::filesystem::create_symlink(std::string(testsupport::binaryDir()) + "/vuvuz-headless",
                                  folder.path() / "vuvuz-headless");
  const ProgramRun found = finishProgram(folder.path(), startProgram(folder.path(), {"--help"}, {}, false, launcher));
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_NE(found.out.find("--headless"), std::string::npos) << found.out;
}

// Each refusal comes before anything runs: one message, exit status 2, nothing written.
TEST_F(Startup, ABadCommandLineEndsAtOnceWithItsReason) {
  std::filesystem::create_directory(folder.path() / "a-folder");
  std::ofstream(folder.path() / "bad.txt") << "tab 1\nopen not-a-url\n";
  // Comments only: a script that would parse, over the cap.
  std::ofstream(folder.path() / "huge.txt") << std::string((1 << 20) - 1, '#') << "\n\n";
  ASSERT_EQ(::mkfifo(inFolder("a-pipe").c_str(), 0600), 0);
  const std::string data = inFolder("data");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "unknown flag \"--bogus\""},
      {{"--screenshots"}, "--screenshots needs DIR"},
      {{"--script"}, "--script needs FILE"},
      {{"--data-root", data, "--screenshots", inFolder("a-file/shots")}, "the pictures' folder"},
      {{"--data-root", inFolder("a-file")}, "the data folder"},
      {{"--data-root", data, "--script", inFolder("a-folder")}, "is a folder"},
      {{"--data-root", data, "--script", inFolder("missing.txt")}, "cannot read the script"},
      {{"--data-root", data, "--script", inFolder("bad.txt")}, "line 2: open takes one link"},
      {{"--data-root", data, "--script", inFolder("huge.txt")}, "is larger than 1 MB"},
      {{"--data-root", data, "--script", "/dev/zero"}, "/dev/zero is not a regular file"},
      {{"--data-root", data, "--script", inFolder("a-pipe")}, "a-pipe is not a regular file"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(message);
    const ProgramRun run = runProgram(folder.path(), arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("wrote"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("started"), std::string::npos) << "nothing ran: " << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "screenshots"));
}

// Started from a folder without the resources, the tab bar still shows its icons; a link that
// opens nothing stops the script with its line.
TEST_F(Startup, AHeadlessRunFromAnotherFolderFindsItsImagesAndChecksItsLinks) {
  auto sim = testsupport::BackendSim::start();
  std::ofstream(folder.path() / "tour.txt") << "tab 1\nshot markets.png\nopen vuvuz://orv/no/such/screen\nshot never.png\n";
  const ProgramRun run = runProgram(folder.path(), {"--data-root", inFolder("data"), "--screenshots", inFolder("shots"),
                                             "--script", inFolder("tour.txt")},
                             {"VUVUZ_FRONT_DOMAIN=" + sim->httpBase(), "VUVUZ_SOCKET_URL=" + sim->wsBase()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("line 3: no screen opens vuvuz://orv/no/such/screen"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("started (headless)"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "shots" / "markets.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "shots" / "never.png"));

  const auto shot = ui::Image::fromFile(inFolder("shots/tab-1-home.png"));
  ASSERT_NE(shot, nullptr);
  // The icon band of the tab bar (49 points above the 34-point home indicator), item by item:
  // each holds pixels unlike the bar's own colour where its picture is drawn.
  const double scale = shot->pixelWidth() / 375.0;
  const int top = int((812 - 34 - 49 + 4) * scale), bottom = int((812 - 34 - 49 + 30) * scale);
  for (int item = 0; item < 5; ++item) {
    SCOPED_TRACE(item);
    const int left = int(item * 75 * scale), right = int((item + 1) * 75 * scale);
    const uint32_t bar = shot->pixel(left + 2, top);
    int marked = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left + 8; x < right - 8; ++x) marked += shot->pixel(x, y) != bar;
    EXPECT_GT(marked, 40);
  }
}

// The `photo` step's pictures live in a private folder of the run: a link planted under the old
// fixed name is not followed, and nothing stays behind.
TEST_F(Startup, ScriptPhotosStayInAPrivateFolderOfTheRun) {
  auto sim = testsupport::BackendSim::start();
  const auto tmp = folder.path() / "tmp";
  std::filesystem::create_directory(tmp);
  std::ofstream(folder.path() / "target") << "keep";
  for (int n = 1; n <= 2; ++n)
    std::filesystem::create_symlink(folder.path() / "target", tmp / ("vuvuz-picked-photo-" + std::to_string(n) + ".png"));
  std::ofstream(folder.path() / "tour.txt") << "login 81-13800000001 demo1234\nopen vuvuz://orv/app/feedback\nwait 2\n"
                                               "tap \"Add a picture\"\nwait 1\nphoto receipt\nwait 1\n";
  const ProgramRun run = runProgram(folder.path(), {"--data-root", inFolder("data"), "--screenshots", inFolder("shots"),
                                                    "--script", inFolder("tour.txt")},
                                    {"VUVUZ_FRONT_DOMAIN=" + sim->httpBase(), "VUVUZ_SOCKET_URL=" + sim->wsBase(),
                                     "TMPDIR=" + tmp.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(foundation::Bundle::readFile(folder.path() / "target"), "keep");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(tmp)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"vuvuz-picked-photo-1.png", "vuvuz-picked-photo-2.png"}))
      << "only the planted links remain";
}

// A link whose route matches but cannot build its screen (a refused order number) says why and
// passes; the log names the answer.
TEST_F(Startup, AnOpenThatCannotShowItsScreenSaysWhyAndPasses) {
  auto sim = testsupport::BackendSim::start();
  std::ofstream(folder.path() / "tour.txt")
      << "login 81-13800000001 demo1234\nopen vuvuz://orv/account/deposit/result?orderNo=%27%22%3B--\n";
  const ProgramRun run = runProgram(folder.path(), {"--data-root", inFolder("data"), "--screenshots", inFolder("shots"),
                                                    "--script", inFolder("tour.txt")},
                                    {"VUVUZ_FRONT_DOMAIN=" + sim->httpBase(), "VUVUZ_SOCKET_URL=" + sim->wsBase()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("open vuvuz://orv/account/deposit/result: said \"This link names no order\""), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("%27"), std::string::npos) << "the link's parameters stay out of the log";
}

// A script's words echoed in its error reach the log with their control bytes escaped.
TEST_F(Startup, AFailedStepsWordsReachTheLogEscaped) {
  auto sim = testsupport::BackendSim::start();
  const struct {
    const char* step;
    const char* logged;
  } cases[] = {
      {"tap \"Home\x1B[2J\x1B]0;owned\x07\"", "line 1: no visible view named \"Home\\x1B[2J\\x1B]0;owned\\x07\""},
      {"open vuvuz://orv/nothing/\x1B[31mred\rx", "line 1: no screen opens vuvuz://orv/nothing/\\x1B[31mred\\x0Dx"},
  };
  for (const auto& c : cases) {
    std::ofstream(folder.path() / "tour.txt") << c.step << "\n";
    const ProgramRun run = runProgram(folder.path(), {"--data-root", inFolder("data"), "--screenshots", inFolder("shots"),
                                                      "--script", inFolder("tour.txt")},
                                      {"VUVUZ_FRONT_DOMAIN=" + sim->httpBase(), "VUVUZ_SOCKET_URL=" + sim->wsBase()});
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find(c.logged), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << "no raw escape reaches the terminal";
  }
}

// Ctrl+C (also in a background job, where the shell ignores it for us) and a plain kill end the
// run loop: the program leaves through its shutdown, writing its defaults, with status 0.
TEST_F(Startup, AnInterruptOrATerminateEndsTheHeadlessRunThroughItsShutdown) {
  auto sim = testsupport::BackendSim::start();
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    const auto data = folder.path() / ("data-" + std::to_string(signal));
    std::filesystem::remove(folder.path() / "stderr.txt");  // the last run's "started" is not this one's
    const pid_t pid = startProgram(folder.path(), {"--headless", "--data-root", data.string()},
                                   {"VUVUZ_FRONT_DOMAIN=" + sim->httpBase(), "VUVUZ_SOCKET_URL=" + sim->wsBase()},
                                   signal == SIGINT);
    // Until it has started: a signal before it would be the default action's, not ours.
    const bool started = waitForStart(folder.path());
    EXPECT_TRUE(started);
    ::kill(pid, signal);
    // A program that goes on regardless is killed after a generous while, so the test ends.
    const bool ended = endsOnItsOwn(pid);
    EXPECT_TRUE(ended) << "the signal ended the program";
    const ProgramRun run = finishProgram(folder.path(), pid);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("ending on a signal"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::exists(data / "UserDefaults.json")) << "defaults written on the way out";
  }
}

// A scripted run ends on a terminate the same way: no further step, through the shutdown, status 0.
TEST_F(Startup, ATerminateEndsAScriptedRunBetweenItsSteps) {
  auto sim = testsupport::BackendSim::start();
  std::ofstream(folder.path() / "tour.txt") << "wait 60 real\nwait 60 real\nshot after.png\n";
  const auto data = folder.path() / "data-script";
  std::filesystem::remove(folder.path() / "stderr.txt");
  const pid_t pid = startProgram(folder.path(),
                                 {"--data-root", data.string(), "--screenshots", inFolder("shots"), "--script",
                                  inFolder("tour.txt")},
                                 {"VUVUZ_FRONT_DOMAIN=" + sim->httpBase(), "VUVUZ_SOCKET_URL=" + sim->wsBase()}, false);
  const bool started = waitForStart(folder.path());
  EXPECT_TRUE(started);
  ::kill(pid, SIGTERM);
  const bool ended = endsOnItsOwn(pid);
  EXPECT_TRUE(ended) << "the script did not play on";
  const ProgramRun run = finishProgram(folder.path(), pid);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("ending on a signal"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "shots" / "after.png"));
  EXPECT_TRUE(std::filesystem::exists(data / "UserDefaults.json")) << "defaults written on the way out";
}

// A signal while a step waits (for the application to go idle, for the time itself, for a view that
// never comes) ends that step at once and the run through its shutdown, status 0; a hang-up too.
TEST_F(Startup, ASignalEndsTheScriptStepUnderWayThroughTheShutdown) {
  auto sim = testsupport::BackendSim::start();
  struct Case {
    int signal;
    const char* step;  // each would take 15 s or more
  } cases[] = {
      {SIGTERM, "wait 60"},  // the live quotes keep the application busy: it never goes idle
      {SIGINT, "wait 60 real"},
      {SIGHUP, "tap \"No such view\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const auto data = folder.path() / ("data-" + std::to_string(c.signal));
    const auto shots = folder.path() / ("shots-" + std::to_string(c.signal));
    std::ofstream(folder.path() / "tour.txt") << "shot before.png\n" << c.step << "\nshot after.png\n";
    const pid_t pid = startProgram(folder.path(),
                                   {"--data-root", data.string(), "--screenshots", shots.string(), "--script",
                                    inFolder("tour.txt")},
                                   {"VUVUZ_FRONT_DOMAIN=" + sim->httpBase(), "VUVUZ_SOCKET_URL=" + sim->wsBase()});
    bool reached = false;
    for (int i = 0; i < 1200 && !reached; ++i) {
      reached = std::filesystem::exists(shots / "before.png");
      if (!reached) ::usleep(50 * 1000);
    }
    EXPECT_TRUE(reached) << "the script did not start";
    ::sleep(1);  // well into the step after the shot
    ::kill(pid, c.signal);
    const bool ended = endsOnItsOwn(pid, 10);
    EXPECT_TRUE(ended) << "the step went on after the signal";
    const ProgramRun run = finishProgram(folder.path(), pid);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("ending on a signal"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("tour.txt: line"), std::string::npos) << "a step cut short is no failure: " << run.err;
    EXPECT_FALSE(std::filesystem::exists(shots / "after.png"));
    EXPECT_TRUE(std::filesystem::exists(data / "UserDefaults.json")) << "defaults written on the way out";
  }
}

// Two programs on one data folder would overwrite each other's defaults and chat store: the
// second is refused before it starts; once the first has gone (even killed) the folder is free.
TEST_F(Startup, ASecondProgramOnTheSameDataFolderIsRefusedUntilTheFirstHasGone) {
  const auto data = folder.path() / "data";
  const auto first = folder.path() / "first";
  std::filesystem::create_directories(first);
  const pid_t pid = startProgram(first, {"--headless", "--data-root=" + data.string()});
  const bool started = waitForStart(first);
  ASSERT_TRUE(started) << foundation::Bundle::readFile(first / "stderr.txt").value_or("");
  const ProgramRun second = runProgram(folder.path(), {"--headless", "--data-root", data.string()});
  EXPECT_EQ(second.status, 2) << second.err;
  EXPECT_NE(second.err.find("the data folder " + data.string() + " cannot be used: it is in use by another vuvuz (process " +
                            std::to_string(pid) + ")"),
            std::string::npos)
      << second.err;
  ::kill(pid, SIGKILL);
  finishProgram(first, pid);
  std::ofstream(folder.path() / "tour.txt") << "tab 1\n";
  const ProgramRun third = runProgram(folder.path(), {"--data-root", data.string(), "--screenshots", inFolder("shots"),
                                                      "--script", inFolder("tour.txt")});
  EXPECT_EQ(third.err.find("in use by"), std::string::npos) << third.err;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "shots" / "tab-2-markets.png")) << third.err;
}

}  // namespace
