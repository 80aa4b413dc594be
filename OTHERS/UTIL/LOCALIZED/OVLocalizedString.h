#pragma once
// The application's texts: a key looked up in the chosen language's table (see BundleEx), falling
// back to the development language, then to the key itself. Tests may install a table of their
// own, which then answers alone (the key itself when it lacks one). Main thread only.

#include <map>
#include <string>

std::string OVLocalizedString(const std::string& key);

// Tests: the table that answers instead of the language tables; an empty one removes it.
void OVSetLocalizedStringsStandIn(std::map<std::string, std::string> table);
