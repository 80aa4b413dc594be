#include "COMPONENT/BASE/OVClassRegistry.h"

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

std::map<std::string, OVClassRegistry::Entry>& OVClassRegistry::table() {
  static std::map<std::string, Entry> entries;
  return entries;
}

bool OVClassRegistry::add(const std::string& name, Entry entry) {
  table().insert_or_assign(name, std::move(entry));
  return true;
}

const OVClassRegistry::Entry* OVClassRegistry::lookup(const std::string& name) {
  static const bool kitClasses = [] {
    registerTableCell<OVApplicationBaseTableViewCell>("OVApplicationBaseTableViewCell");
    registerTableCell<OVApplicationBaseShadowTableViewCell>("OVApplicationBaseShadowTableViewCell");
    registerTableCell<OVApplicationBaseContainerTableViewCell>("OVApplicationBaseContainerTableViewCell");
    registerHeaderFooter<OVApplicationBaseTableViewHeaderFooterView>("OVApplicationBaseTableViewHeaderFooterView");
    return true;
  }();
  (void)kitClasses;
  const auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}
