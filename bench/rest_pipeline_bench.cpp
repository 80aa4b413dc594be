// Requests per second through the whole REST pipeline (headers, body encryption, send, envelope
// decoding, model mapping, completion on the main queue) against the simulated back end on
// loopback, beside libcurl alone sending the same prepared requests (same body, headers and
// number in flight) and reading the answers without decoding them. "x_curl" is the pipeline's
// rate over libcurl's, both measured in this run in alternating batches (so both meet the same
// load): 1 would mean the pipeline costs nothing on top. Wall time, since both spend most of it
// waiting on the socket and the pipeline works on more than one thread. "x_curl_cpu" compares the
// CPU time the whole process (the simulated back end included) spends per request on each side:
// on a machine busy enough that the threads queue for CPUs, that is what the wall time follows.
// "pipeline_main_cpu_us" is the calling thread's own CPU time per request on the pipeline side
// (headers, encryption, form, answer parse, mapping, completion): the part of the pipeline's cost
// that libcurl alone does not pay, steady enough to show a change the ratios' noise hides.
// Rows: the back end on a thread of this process (its processor time, about half of each side's,
// counts on both sides, and its one busy thread caps the wall ratio), or in a process of its own,
// forked before the client starts: then the process's processor time is the client's alone, what
// a phone pays for a request, and "x_curl_cpu" compares the pipeline with libcurl on that. Each
// row holds fixed the request (its body and headers), the number in flight and the loopback: a
// sign-in (a tiny answer) 32 at once and one at a time (a single tap's request), and the 200 bars
// of "/market/kLine" (about 17 KB, what a chart asks on every open and period switch) one at a
// time, each answer decoded onto its models on the pipeline's side.

#include "CHART/Model/KLineData.h"
#include "Foundation/Folders.h"
#include "Foundation/RunLoop.h"
#include "Foundation/SecureFileStore.h"
#include "Foundation/SecureStore.h"
#include "Foundation/UserDefaults.h"
#include "NETWORK/NETWORK/ENCRYPT/OVBodyKeyTableSetting.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"
#include "NETWORK/NETWORK/OVNetWorkConfig.h"
#include "RUNINFO/OVApplicationRunInfo.h"

#include "Server.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct LoginModel : OVApplicationBaseModel {
  std::string token;
  std::string userId;
};
BOOST_DESCRIBE_STRUCT(LoginModel, (OVApplicationBaseModel), (token, userId))

// One kind of request, sent `inFlight` at a time; `decoded` says the pipeline's answer mapped whole.
struct Request {
  const char* path;
  std::string method;
  QDLParams params;
  OVModelClass modelClass;
  bool (*decoded)(const OVResponse&);
  int inFlight;
};

// Users are keyed by calling code and number.
Request signIn(int inFlight) {
  return {"/user/auth/login", OVPUTMODE, QDLParams{{"mobile", "81-13800000001"}, {"password", "demo1234"}},
          OVModelClass::of<LoginModel>(), [](const OVResponse& r) { return r.model<LoginModel>() != nullptr; }, inFlight};
}
Request kLineBars() {
  return {"/market/kLine", OVGETMODE, QDLParams{{"symbolCode", "EURUSD"}, {"type", "MINUTE1"}}, OVModelClass::of<KLineData>(),
          [](const OVResponse& r) { return r.models<KLineData>().size() == 200; }, 1};
}

[[noreturn]] void fail(const std::string& why);

sim::ServerOptions serverOptions() {
  sim::ServerOptions options;
  const OVBodyKeyTable table = OVBodyKeyTableSetting::current();
  std::copy(table.begin(), table.end(), options.keyTable.begin());
  options.tickMs = 0;
  return options;
}

// The device identifier and defaults go to a scratch data root, not the user's.
void useScratchDataRoot() {
  static const bool done = [] {
    char pattern[] = "/tmp/vuvuz-bench-XXXXXX";
    const std::filesystem::path root = ::mkdtemp(pattern);
    static const struct Scratch {
      std::filesystem::path path;
      ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
      }
    } scratch{root};
    foundation::Folders::setDataRoot(root);
    foundation::UserDefaults::resetStandardUserDefaults();
    foundation::SecureStore::shared().setBackend(
        std::make_unique<foundation::SecureFileStore>(root / foundation::SecureStore::kFileName));
    return true;
  }();
  (void)done;
}

// The client's requests go to the back end on `port`.
void pointClientAt(std::uint16_t port) {
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  ::setenv("VUVUZ_FRONT_DOMAIN", base.c_str(), 1);
  OVApplicationRunInfo::sharedManager().reset();
}

// The back end on a thread of this process.
std::uint16_t serverInProcess() {
  static const std::uint16_t port = [] {
    useScratchDataRoot();
    auto* created = new sim::Server(serverOptions());
    return created->startInBackground();
  }();
  return port;
}

// The back end in a child process, ended when this one ends (or dies); started from main.
std::uint16_t serverOutOfProcess() {
  static const std::uint16_t port = [] {
    useScratchDataRoot();
    int fds[2];
    if (::pipe(fds) != 0) fail("no pipe for the back end's port");
    const pid_t child = ::fork();
    if (child < 0) fail("the back end's process did not start");
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      ::close(fds[0]);
      sim::Server server(serverOptions());
      const std::uint16_t listening = server.listen();
      if (::write(fds[1], &listening, sizeof listening) != sizeof listening) ::_exit(1);
      ::close(fds[1]);
      server.run();
      ::_exit(0);
    }
    ::close(fds[1]);
    std::uint16_t listening = 0;
    const bool read = ::read(fds[0], &listening, sizeof listening) == sizeof listening;
    ::close(fds[0]);
    static const struct Child {
      pid_t pid;
      ~Child() {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
      }
    } owned{child};
    if (!read) fail("the back end's process gave no port");
    return listening;
  }();
  return port;
}

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "rest_pipeline_bench: %s\n", why.c_str());
  std::abort();
}

// One batch through the pipeline: `request.inFlight` requests, each decoded onto its models.
void pipelineBatch(const Request& request) {
  int done = 0, ok = 0;
  std::string failure;
  for (int i = 0; i < request.inFlight; ++i) {
    OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(request.path), request.params, request.method,
                                    request.modelClass, [&](const OVResponse& r) {
                                      ++done;
                                      if (request.decoded(r)) ++ok;
                                      else if (failure.empty()) failure = std::to_string(r.responseCode) + " " + r.responseMessage;
                                    });
  }
  foundation::RunLoop::main().runUntil([&] { return done == request.inFlight; }, 30);
  // A figure for failed requests would mean nothing.
  if (ok != request.inFlight)
    fail(std::string("the pipeline's ") + request.path + " failed: " + (failure.empty() ? "no answer" : failure));
}

// The same batch with libcurl alone: the request prepared once, answers read as bytes.
class CurlBatch {
 public:
  explicit CurlBatch(const Request& request) : request_(request) {
    multi_ = curl_multi_init();
    url_ = *OVBaseNetwork::urlWithSuffixPath(request.path);
    // Bodies travel encrypted, queries plain, as the pipeline sends them.
    if (request.method == OVGETMODE) url_ += "?" + QDLNetWorkManager::formText(request.params);
    else body_ = QDLNetWorkManager::formText(OVNetWorkConfig::encryptRequestArgument(request.params));
    for (const auto& [name, value] : OVBaseNetwork::generateRequestHeader())
      headers_ = curl_slist_append(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
    if (request.method != OVGETMODE)
      headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded");
    headers_ = curl_slist_append(headers_, "Expect:");
  }
  ~CurlBatch() {
    curl_slist_free_all(headers_);
    curl_multi_cleanup(multi_);
  }
  CurlBatch(const CurlBatch&) = delete;
  CurlBatch& operator=(const CurlBatch&) = delete;

  void run() {
    std::vector<CURL*> easies;
    std::vector<std::string> answers(request_.inFlight);
    for (int i = 0; i < request_.inFlight; ++i) {
      CURL* e = curl_easy_init();
      curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
      // The transport's own settings, so both sides send the same request the same way.
      curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 30000L);
      curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
      if (request_.method != OVGETMODE) {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(body_.size()));
      }
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers_);
      curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &append);
      curl_easy_setopt(e, CURLOPT_WRITEDATA, &answers[i]);
      curl_multi_add_handle(multi_, e);
      easies.push_back(e);
    }
    int running = request_.inFlight;
    while (running > 0) {
      curl_multi_perform(multi_, &running);
      if (running > 0) curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (CURL* e : easies) {
      curl_multi_remove_handle(multi_, e);
      curl_easy_cleanup(e);
    }
    for (const auto& a : answers)
      if (a.find("\"code\":200") == std::string::npos)
        fail(std::string("libcurl's ") + request_.path + " failed: " + a.substr(0, 200));
  }

 private:
  static std::size_t append(char* data, std::size_t size, std::size_t n, void* out) {
    static_cast<std::string*>(out)->append(data, size * n);
    return size * n;
  }
  const Request& request_;
  CURLM* multi_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string url_, body_;
};

double cpuSeconds(clockid_t clock) {
  timespec t{};
  ::clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Spent {
  double seconds = 0, cpuSeconds = 0, threadCpuSeconds = 0;
};

void timeBatch(void (*batch)(void*), void* self, Spent& spent) {
  const double cpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double threadCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  const auto start = std::chrono::steady_clock::now();
  batch(self);
  spent.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  spent.cpuSeconds += cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
  spent.threadCpuSeconds += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadCpu;
}

void againstLibcurl(benchmark::State& state, const Request& request, std::uint16_t port) {
  pointClientAt(port);
  pipelineBatch(request);  // warm: connections, header cache, device identifier
  CurlBatch curl(request);
  curl.run();
  auto pipeline = [](void* r) { pipelineBatch(*static_cast<const Request*>(r)); };
  auto plain = [](void* c) { static_cast<CurlBatch*>(c)->run(); };
  void* self = const_cast<Request*>(&request);
  Spent piped, plainSpent;
  bool pipelineFirst = true;
  for (auto _ : state) {
    if (pipelineFirst) {
      timeBatch(pipeline, self, piped);
      timeBatch(plain, &curl, plainSpent);
    } else {
      timeBatch(plain, &curl, plainSpent);
      timeBatch(pipeline, self, piped);
    }
    pipelineFirst = !pipelineFirst;
  }
  const double requests = static_cast<double>(state.iterations()) * request.inFlight;
  state.counters["pipeline_rps"] = requests / piped.seconds;
  state.counters["curl_rps"] = requests / plainSpent.seconds;
  state.counters["x_curl"] = plainSpent.seconds / piped.seconds;
  state.counters["pipeline_cpu_us"] = piped.cpuSeconds * 1e6 / requests;
  state.counters["curl_cpu_us"] = plainSpent.cpuSeconds * 1e6 / requests;
  state.counters["x_curl_cpu"] = plainSpent.cpuSeconds / piped.cpuSeconds;
  state.counters["pipeline_main_cpu_us"] = piped.threadCpuSeconds * 1e6 / requests;
  state.SetItemsProcessed(static_cast<std::int64_t>(requests));
}
void BM_PipelineSignInsAgainstLibcurl(benchmark::State& state) {
  againstLibcurl(state, signIn(32), serverInProcess());
}
void BM_PipelineSignInsAgainstLibcurl_BackEndInItsOwnProcess(benchmark::State& state) {
  againstLibcurl(state, signIn(32), serverOutOfProcess());
}
void BM_PipelineOneSignInAtATimeAgainstLibcurl_BackEndInItsOwnProcess(benchmark::State& state) {
  againstLibcurl(state, signIn(1), serverOutOfProcess());
}
void BM_PipelineKLineBarsAgainstLibcurl_BackEndInItsOwnProcess(benchmark::State& state) {
  againstLibcurl(state, kLineBars(), serverOutOfProcess());
}
BENCHMARK(BM_PipelineSignInsAgainstLibcurl)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PipelineSignInsAgainstLibcurl_BackEndInItsOwnProcess)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PipelineOneSignInAtATimeAgainstLibcurl_BackEndInItsOwnProcess)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PipelineKLineBarsAgainstLibcurl_BackEndInItsOwnProcess)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // Forked before any thread of the client starts, so the child holds no lock another thread had.
  serverOutOfProcess();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
