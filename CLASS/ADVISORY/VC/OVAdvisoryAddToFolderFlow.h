#pragma once
// Adding conversations to folders, the one way every screen offers it: the user's folders as seen
// from the conversations, the add-to-folder sheet over them, and one request that puts every
// conversation into every folder ticked. With nothing ticked that can take them, nothing is sent.
// Main thread only; an answer after the host has gone changes nothing on it.

#include "UIKit/Controllers/ViewController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct OVIMCategoryInfoModel;

using OVAdvisoryFoldersAdded = std::function<void(const std::vector<std::shared_ptr<OVIMCategoryInfoModel>>& folders)>;

// `added` runs after a successful request with the folders it named.
void OVAdvisoryAddChatsToFolders(const ui::ViewControllerPtr& host, const std::vector<std::int64_t>& chatIds,
                                 OVAdvisoryFoldersAdded added = {});
