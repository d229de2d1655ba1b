/*
 * Decodes UTF-8 one character at a time and tests the results against tables of ranges. Malformed
 * bytes decode to notACharacter, so one range test rejects both broken encoding and forbidden
 * characters. Runs of printable ASCII, and names of plain lowercase letters, digits and
 * underscores, take shortcuts that skip decoding. References are resolved to a code point, tested
 * the same way and encoded back.
 */
#include <standin/xml/characters.h>
#include <standin/xml/values.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

namespace QBN::xml {
namespace {

using CodePoint = std::uint32_t;
using Range = std::pair<CodePoint, CodePoint>;

/// Stands for bytes that are no character. It lies in none of the ranges.
constexpr CodePoint notACharacter = 0;

constexpr Range allowed[] = {
    {0x20, 0xD7FF}, {'\t', '\n'}, {'\r', '\r'}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}};
constexpr Range nameStart[] = {
    {'a', 'z'},       {'A', 'Z'},       {'_', '_'},       {0xC0, 0xD6},     {0xD8, 0xF6},
    {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F},
    {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
// What a name may hold after its first character, besides the nameStart ranges. The colon is in
// neither table.
constexpr Range nameRest[] = {
    {'0', '9'}, {'-', '.'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};

bool isIn(std::span<const Range> ranges, CodePoint c) {
    return std::ranges::any_of(ranges,
                               [c](Range range) { return c >= range.first && c <= range.second; });
}

/// The smallest code point that takes this many continuation bytes.
constexpr CodePoint smallestWithTail[] = {0, 0x80, 0x800, 0x10000};

/// Takes the first character off a text that is not empty.
CodePoint takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const std::size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Turns away a continuation byte without a lead, a lead that UTF-8 does not have, and a
    // sequence cut short by the end of the text.
    if (lead < 0xC0 || lead >= 0xF8 || text.size() < tail) return notACharacter;
    // Keeps the payload bits of the lead. For E2 82 AC the mask is 0x0F, which leaves 2; the tail
    // then makes it 0x82 and finally 0x20AC.
    CodePoint c = lead & (0x3F >> tail);
    for (const unsigned char next : text.substr(0, tail)) {
        if ((next & 0xC0) != 0x80) return notACharacter;
        c = c << 6 | (next & 0x3F);
    }
    text.remove_prefix(tail);
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 at which two-byte forms start.
    return c >= smallestWithTail[tail] ? c : notACharacter;
}

void appendCharacter(std::string& text, CodePoint c) {
    constexpr unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
    // Ends at 0 at the latest, as no code point is below the first entry. 0x20AC stops at 2 and is
    // written as E2 82 AC.
    int tail = 3;
    while (c < smallestWithTail[tail]) --tail;
    text += static_cast<char>(leads[tail] | c >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (c >> 6 * tail & 0x3F));
}

/// The character that "&name;" stands for.
CodePoint resolveReference(std::string_view name) {
    if (name == "lt") return '<';
    if (name == "gt") return '>';
    if (name == "amp") return '&';
    if (name == "quot") return '"';
    if (name == "apos") return '\'';

    CodePoint c = notACharacter;
    // Tested before the plain '#', which would match as well.
    if (name.starts_with("#x")) {
        parseDigits(name.substr(2), c, 16);
    } else if (name.starts_with('#')) {
        parseDigits(name.substr(1), c);
    }
    return c;
}

/// Takes printable ASCII off the front of the text, eight bytes at a time where it can.
void skipPrintableAscii(std::string_view& text) {
    // Multiplying by this repeats a byte value across the word. A byte of 0x80 or above ends the
    // loop too, and the byte-wise loop then finds the exact place, since such a byte is negative
    // as a signed char.
    constexpr std::uint64_t eachByte = 0x0101010101010101;
    for (std::uint64_t word = 0; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
        std::memcpy(&word, text.data(), sizeof word);
        // A byte below the blank borrows, which sets its top bit.
        if (((word - eachByte * ' ') | word) & eachByte * 0x80) break;
    }
    while (!text.empty() && static_cast<signed char>(text.front()) >= ' ') text.remove_prefix(1);
}

}  // namespace

std::size_t findBadCharacter(std::string_view text) {
    std::string_view rest = text;
    for (skipPrintableAscii(rest); !rest.empty(); skipPrintableAscii(rest)) {
        const std::size_t offset = text.size() - rest.size();
        if (!isIn(allowed, takeCharacter(rest))) return offset;
    }
    return std::string_view::npos;
}

bool isLocalName(std::string_view text) {
    const auto isUsual = [](char c) { return (c >= 'a' && c <= 'z') || c == '_' || isDigit(c); };
    if (text.empty() || isDigit(text.front())) return false;
    // Settles the usual names without decoding; a leading digit is already ruled out.
    if (std::ranges::all_of(text, isUsual)) return true;

    if (!isIn(nameStart, takeCharacter(text))) return false;
    while (!text.empty()) {
        const CodePoint c = takeCharacter(text);
        if (!isIn(nameStart, c) && !isIn(nameRest, c)) return false;
    }
    return true;
}

bool expandReferences(std::string_view text, std::string& expanded) {
    for (auto begin = text.find('&'); begin != text.npos; begin = text.find('&')) {
        const auto end = text.find(';', begin);
        if (end == text.npos) return false;
        const CodePoint c = resolveReference(text.substr(begin + 1, end - begin - 1));
        if (!isIn(allowed, c)) return false;
        expanded += text.substr(0, begin);
        appendCharacter(expanded, c);
        // The search resumes behind the reference, and expanded text is not scanned again, so
        // &amp;lt; ends as &lt; and goes no further.
        text.remove_prefix(end + 1);
    }
    expanded += text;
    return true;
}

}  // namespace QBN::xml
