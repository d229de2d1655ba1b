/*
 * Converts between a list of addresses and one line of text. The difficulty is that ":" both
 * separates pieces and occurs inside IPv6 addresses, so parsing first tests whether the text
 * begins with an IPv6 address and looks for the separator behind it. Each round cuts one piece
 * from the front and splits it into address and mask.
 */
#include <qbt/types/address_list.h>

#include <algorithm>

namespace QBT {
namespace {

constexpr auto npos = std::string_view::npos;

/// Generous room for an IPv6 address with a zone.
constexpr std::size_t longestAddress = 128;

bool consistsOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == npos;
}

/// How many of an IPv6 address's eight groups the text holds; more than eight if it is malformed.
int countGroups(std::string_view text, bool mayEndInIPv4) {
    // Nine fails both tests in `isIPv6Address`: it is not 8, and no sum that includes it is below
    // 8.
    constexpr int malformed = 9;
    // One side of "::" may be empty and then adds no groups.
    if (text.empty()) return 0;
    for (int groups = 1;; ++groups) {
        const auto colon = text.find(':');
        const std::string_view group = text.substr(0, colon);
        if (colon == npos && mayEndInIPv4 && consistsOf(group, "0123456789.") &&
            std::ranges::count(group, '.') == 3) {
            return groups + 1;
        }
        if (group.size() > 4 || !consistsOf(group, "0123456789abcdefABCDEF")) return malformed;
        if (colon == npos) return groups;
        text.remove_prefix(colon + 1);
    }
}

bool isIPv6Address(std::string_view text) {
    const auto zone = text.find('%');
    // A colon behind the zone sign would be a separator, so such text is not a single address.
    if (text.find(':', zone) != npos) return false;
    text = text.substr(0, zone);

    const auto gap = text.find("::");
    if (gap == npos) return countGroups(text, true) == 8;
    // "::" stands for at least one group, so the two sides may hold seven at most. A second "::"
    // leaves an empty group, which counts as malformed.
    return countGroups(text.substr(0, gap), false) + countGroups(text.substr(gap + 2), true) < 8;
}

std::string_view firstPiece(std::string_view text) {
    // Limiting the search keeps the IPv6 test from running over a long text again for each piece.
    const auto end = std::min(text.substr(0, longestAddress).find('/'), text.size());
    const bool beginsWithIPv6 = end < longestAddress && isIPv6Address(text.substr(0, end));
    // In "1::2/64:x/y" the slash is at 4, so the search starts there and finds the colon at 7,
    // giving "1::2/64". From 0 it would have cut after "1".
    return text.substr(0, text.find(':', beginsWithIPv6 ? end : 0));
}

QBNIPAddress parsePiece(std::string_view piece) {
    // A slash at the end marks an empty mask, so "x/24/" gives the address "x/24". Otherwise the
    // first slash divides.
    const auto slash = piece.ends_with('/') ? piece.size() - 1 : piece.find('/');
    return {std::string(piece.substr(0, slash)),
            std::string(slash == npos ? "" : piece.substr(slash + 1))};
}

}  // namespace

std::string formatAddressList(const std::vector<QBNIPAddress>& addresses) {
    std::string text;
    for (const QBNIPAddress& entry : addresses) {
        if (!text.empty()) text += ':';
        // The slash is written even for an empty mask; parsing relies on it to keep an address
        // that has a slash of its own.
        text += entry.address + '/' + entry.mask;
    }
    return text;
}

void parseAddressList(std::string_view text, std::vector<QBNIPAddress>& addresses) {
    while (!text.empty()) {
        const std::string_view piece = firstPiece(text);
        addresses.push_back(parsePiece(piece));
        // Also drops the separator, which the last piece lacks. At least one character goes each
        // round, so even an empty piece can't stall the loop.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
}

}  // namespace QBT
