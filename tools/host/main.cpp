// vuvuz-host: shows the sample screen (or with --form the sample form) in the headless host and
// runs a script of steps on it (see Host/HostScript.h), writing each shot as a PNG into the output
// folder.
//   vuvuz-host [--real-clock] [--screen WIDTHxHEIGHT] [--form] [--out FOLDER] SCRIPT|-
#include "Foundation/Log.h"
#include "Foundation/LogText.h"
#include "Foundation/SmallFile.h"
#include "Host/HeadlessHost.h"
#include "Host/HostScript.h"
#include "Host/SampleForm.h"
#include "Host/SampleScreen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace {

int usage() {
  std::cerr << "usage: vuvuz-host [--real-clock] [--screen WIDTHxHEIGHT] [--form] [--out FOLDER] SCRIPT|-\n";
  return 2;
}

bool parseScreen(const std::string& text, ui::Screen::Metrics& metrics) {
  double w = 0, h = 0;
  char x = 0, rest = 0;
  if (std::sscanf(text.c_str(), "%lf%c%lf%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
  if (!(w >= 100 && w <= 4000 && h >= 100 && h <= 4000)) return false;
  metrics.portraitSize = {w, h};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  host::HeadlessHost::Options options;
  std::string out = "shots", scriptPath;
  bool form = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--real-clock") {
      options.clock = host::HostClock::Real;
    } else if (a == "--screen" && i + 1 < argc) {
      ui::Screen::Metrics m;
      if (!parseScreen(argv[++i], m)) return usage();
      options.screen = m;
    } else if (a == "--form") {
      form = true;
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (scriptPath.empty() && (a == "-" || a[0] != '-')) {
      scriptPath = a;
    } else {
      return usage();
    }
  }
  if (scriptPath.empty()) return usage();

  std::string script;
  if (scriptPath == "-") {
    script.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    auto read = foundation::readSmallRegularFile(scriptPath, 1 << 20);
    if (!read.text) {
      const char* why = read.problem == foundation::SmallFileRead::Problem::NotRegular ? " (not a regular file)"
                        : read.problem == foundation::SmallFileRead::Problem::TooLarge ? " (larger than 1 MB)"
                                                                                     : "";
      std::cerr << "vuvuz-host: cannot read " << scriptPath << why << "\n";
      return 1;
    }
    script = std::move(*read.text);
  }
  auto parsed = host::parseHostScript(script);
  if (parsed.error) {
    std::cerr << "vuvuz-host: " << scriptPath << ": " << parsed.error->describe() << "\n";
    return 1;
  }

  foundation::setupLogging();
  host::HeadlessHost headless(options);
  // Either sample stays alive while the script runs.
  host::SampleScreen screen;
  host::SampleForm sampleForm;
  if (form) {
    sampleForm = host::makeSampleForm();
    headless.show(sampleForm.root);
  } else {
    screen = host::makeSampleScreen();
    headless.show(screen.root);
  }
  host::ScriptRunner runner(headless, out);
  auto error = runner.run(parsed.steps);
  for (auto& shot : runner.shots()) std::cout << shot.string() << "\n";
  if (error) {
    std::cerr << "vuvuz-host: " << scriptPath << ": " << foundation::logText(error->describe()) << "\n";
    return 1;
  }
  return 0;
}
