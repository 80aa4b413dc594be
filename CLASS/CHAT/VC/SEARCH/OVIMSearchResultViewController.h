#pragma once
// Every result of one kind for the chat search's keywords, page by page (users, groups, the
// conversations whose messages match), or the matching messages of one conversation; a tap opens
// the private chat, the chat at a found message, or a conversation's matching messages. Its
// search field only leads back. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVOneSectionRowList.h"
#include "UIKit/Views/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

class OVIMSearchResultViewController : public OVOneSectionRowList<OVApplicationBaseTableViewController>,
                                       public ui::TextFieldDelegate {
 public:
  // Set by the opener ---
  std::string keywords;
  std::uint64_t type = 0;   // 0 users, 1 groups, 2 conversations; read when chatId is 0
  std::int64_t chatId = 0;  // not 0: this conversation's matching messages

  std::shared_ptr<ui::TextField> field;

  void viewDidLoad() override;
  uint64_t zud_navigationBarStyle() const override { return 3; }
  ui::Color zud_navigationBarBackgroundColor() const override;
  // The one answer is the whole list: the conversations whose messages match.
  bool isConversationMode() const { return chatId == 0 && type == 2; }

  void p_request();
  bool textFieldShouldBeginEditing(ui::TextField&) override;

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_setupNavigationViews();
  void p_setupViews();
  void p_pop();
};
