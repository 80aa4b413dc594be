// Every test program keeps what it writes in a data folder of its own: a test without its own
// temporary root (most screens' tests write defaults in passing) must not write into the user's
// real one, nor race the test programs running beside it for the same file. The test framework's
// temporary folder (::testing::TempDir(), where tests write the pictures they render) is the
// process's own too: two programs writing the same picture name into one shared folder at once
// failed one of the two writes.
#include "support/TemporaryDataRoot.h"

#include "Foundation/Folders.h"
#include "Foundation/SecureFileStore.h"
#include "Foundation/SecureStore.h"
#include "Foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace testsupport {
namespace {

class ProcessDataRoot : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<TemporaryFolder>();
    foundation::Folders::setDataRoot(folder_->path());
    foundation::UserDefaults::resetStandardUserDefaults();
    foundation::SecureStore::shared().setBackend(
        std::make_unique<foundation::SecureFileStore>(folder_->path() / foundation::SecureStore::kFileName));
    if (const char* previous = std::getenv("TEST_TMPDIR")) previousTemporary_ = previous;
    const auto scratch = folder_->path() / "tmp";
    std::filesystem::create_directories(scratch);
    ::setenv("TEST_TMPDIR", scratch.c_str(), 1);
  }
  void TearDown() override {
    foundation::UserDefaults::standardUserDefaults().synchronize();
    if (previousTemporary_)
      ::setenv("TEST_TMPDIR", previousTemporary_->c_str(), 1);
    else
      ::unsetenv("TEST_TMPDIR");
    folder_.reset();
  }

 private:
  std::unique_ptr<TemporaryFolder> folder_;
  std::optional<std::string> previousTemporary_;
};

[[maybe_unused]] ::testing::Environment* const kProcessDataRoot =
    ::testing::AddGlobalTestEnvironment(new ProcessDataRoot);

}  // namespace
}  // namespace testsupport
