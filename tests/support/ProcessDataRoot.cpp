// Every test program keeps what it writes in a data folder of its own: a test without its own
// temporary root (most screens' tests write defaults in passing) must not write into the user's
// real one, nor race the test programs running beside it for the same file.
#include "support/TemporaryDataRoot.h"

#include "Foundation/Folders.h"
#include "Foundation/SecureFileStore.h"
#include "Foundation/SecureStore.h"
#include "Foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <memory>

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
  }
  void TearDown() override {
    foundation::UserDefaults::standardUserDefaults().synchronize();
    folder_.reset();
  }

 private:
  std::unique_ptr<TemporaryFolder> folder_;
};

[[maybe_unused]] ::testing::Environment* const kProcessDataRoot =
    ::testing::AddGlobalTestEnvironment(new ProcessDataRoot);

}  // namespace
}  // namespace testsupport
