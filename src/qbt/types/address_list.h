#pragma once

#include <qbt/binding/export.h>
#include <qbt/platform/records/network.h>

#include <string>
#include <string_view>
#include <vector>

// The addresses in an interface's text: "address/mask" pieces joined by ":".
namespace QBT {

std::string formatAddressList(const std::vector<QBNIPAddress>& addresses);

/// Appends to `addresses`. An IPv6 address keeps its colons if a "/" or the end of the text
/// follows it, and an address keeps a "/" of its own if its mask is empty.
void parseAddressList(std::string_view text, std::vector<QBNIPAddress>& addresses);

}  // namespace QBT
