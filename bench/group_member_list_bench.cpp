// The member screens over a group of 10,000: the whole list mapped and shown in the member list
// (its two sections split, the table reloaded and laid out, rows made only for the screen), and
// one keystroke of the admin picker's search over the same records (filtered and shown), each
// timed in alternating slices against mapping the same JSON text alone.

#include "Interleaved.h"

#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/VC/GROUP/OVIMTeamAddAdminViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMembersViewController.h"
#include "Foundation/Folders.h"
#include "NETWORK/OVModelClass.h"
#include "UIKit/Lists/TableView.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMembers = 10000;

// The screens ask the session for the chat permission; keep its stores out of the home folder.
std::filesystem::path useTemporaryDataRoot() {
  const auto folder = std::filesystem::temp_directory_path() / ("vuvuz-members-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  foundation::Folders::setDataRoot(folder);
  return folder;
}

std::string memberListJson() {
  boost::json::array list;
  for (int i = 0; i < kMembers; ++i)
    list.push_back(boost::json::object{{"imUserId", 910000 + i},
                                       {"userId", 20000 + i},
                                       {"groupMemberRecordId", 8001000000LL + i},
                                       {"roleId", i == 0 ? 1 : i < 6 ? 2 : 3},
                                       {"banned", i % 97 == 0},
                                       {"chatId", 0},
                                       {"nickname", "Desk trader " + std::to_string(i)},
                                       {"name", i % 3 ? "" : "Member " + std::to_string(i)},
                                       {"profilePhoto", ""},
                                       {"remark", ""}});
  return boost::json::serialize(list);
}

std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> mapMembers(const std::string& text) {
  return OVModelClass::modelsOf<OVIMTeamMemberInfoModel>(
      OVModelClass::of<OVIMTeamMemberInfoModel>().map(boost::json::parse(text)));
}

template <class Screen>
std::shared_ptr<Screen> onScreen(std::shared_ptr<Screen> screen) {
  screen->loadViewIfNeeded();
  screen->view()->setFrame({{0, 0}, {375, 812}});
  screen->view()->layoutIfNeeded();
  return screen;
}

void BM_MemberListOf10000MappedAndShownOverMappingAlone(benchmark::State& state) {
  const auto root = useTemporaryDataRoot();
  const std::string text = memberListJson();
  auto list = onScreen(std::make_shared<OVIMTeamMembersViewController>());
  auto table = list->tableView();
  std::size_t mapped = 0;
  bench::runInterleaved(
      state,
      [&] {
        list->setMembers(mapMembers(text));
        table->reloadData();
        table->layoutIfNeeded();
      },
      [&] { mapped += mapMembers(text).size(); }, {"shown_ns", "mapped_ns", "shown_x_mapped"}, 2);
  benchmark::DoNotOptimize(mapped);
  if (list->normalMembers.size() != kMembers - 6) state.SkipWithError("the sections were not split");
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_MemberListOf10000MappedAndShownOverMappingAlone)->Unit(benchmark::kMillisecond);

void BM_AdminPickerKeystrokeOver10000OverMappingAlone(benchmark::State& state) {
  const auto root = useTemporaryDataRoot();
  const std::string text = memberListJson();
  auto picker = std::make_shared<OVIMTeamAddAdminViewController>();
  picker->members = mapMembers(text);
  onScreen(picker);
  const char* const keys[] = {"12", "1", "trader 99", ""};
  int n = 0;
  std::size_t mapped = 0;
  bench::runInterleaved(
      state,
      [&] {
        picker->p_search(keys[n++ % 4]);
        picker->tableView()->layoutIfNeeded();
      },
      [&] { mapped += mapMembers(text).size(); }, {"keystroke_ns", "mapped_ns", "keystroke_x_mapped"}, 2);
  benchmark::DoNotOptimize(mapped);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_AdminPickerKeystrokeOver10000OverMappingAlone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
