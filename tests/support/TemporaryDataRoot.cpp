#include "support/TemporaryDataRoot.h"

#include "Foundation/Folders.h"
#include "Foundation/SecureFileStore.h"
#include "Foundation/SecureStore.h"
#include "Foundation/UserDefaults.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vuvuz-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TemporaryDataRoot::TemporaryDataRoot() : previous_(foundation::Folders::dataRoot()) {
  foundation::Folders::setDataRoot(folder_.path());
  foundation::UserDefaults::resetStandardUserDefaults();
  // The file, never a desktop keyring: tests must not touch the developer's own secrets.
  foundation::SecureStore::shared().setBackend(
      std::make_unique<foundation::SecureFileStore>(folder_.path() / foundation::SecureStore::kFileName));
}

TemporaryDataRoot::~TemporaryDataRoot() {
  // Pending defaults land in the temporary root before it is removed, never in the real one.
  foundation::UserDefaults::standardUserDefaults().synchronize();
  foundation::Folders::setDataRoot(previous_);
  foundation::UserDefaults::resetStandardUserDefaults();
  foundation::SecureStore::shared().setBackend(nullptr);
}

}  // namespace testsupport
