#pragma once
// Stand-in for the localisation tables until they land: looks a key up in a table that
// tests (or start-up) install, and answers the key itself when it is missing.
// Main thread only.

#include <map>
#include <string>

std::string OVLocalizedString(const std::string& key);

// Stand-in only: replaces the table.
void OVSetLocalizedStringsStandIn(std::map<std::string, std::string> table);
