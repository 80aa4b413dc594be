#pragma once
// The pickers the identity form and the account deletion's form offer alike: the birthday picker
// and the sheet of document types. A pick lands in the form's row through ov_showPickInRow.
// Main thread only.

#include "ACCOUNT/ML/OVTradeDocumentTypeModel.h"
#include "Foundation/Date.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class OVApplicationNomalInputView;

// Ends editing on `screen` and shows the birthday picker opening on `birth` (yyyy-MM-dd) or, when
// that is empty or unreadable, on `opening`, offering no day after `latest`. `picked` gets each
// pick as text.
void ov_showBirthdayPicker(ui::ViewController& screen, const std::string& birth,
                           std::optional<foundation::Date> opening, std::optional<foundation::Date> latest,
                           std::function<void(const std::string&)> picked);
// The sheet of `types` on `screen`, with a text Cancel, `chosen` (a type's code) ticked; `picked`
// gets the type chosen.
void ov_showDocumentTypeSheet(ui::ViewController& screen, const std::vector<OVTradeDocumentTypeModel>& types,
                              const std::string& chosen, std::function<void(const OVTradeDocumentTypeModel&)> picked);
// A form's answer to a pick: the row's field shows `text` and the table draws again (either may
// be missing).
void ov_showPickInRow(OVApplicationNomalInputView* row, ui::TableView* table, const std::string& text);
