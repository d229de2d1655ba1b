#include <qbt/binding/lists.h>
#include <qbt/platform/records/guid.h>
#include <standin/xml/values.h>

namespace QBN {
namespace {

constexpr std::size_t textLength = 36;
constexpr std::size_t digitsPerHalf = 16;
constexpr std::size_t dashes[] = {8, 13, 18, 23};

}  // namespace

std::string QBNGUIDBase::toString() const {
    std::string text;
    for (const std::uint64_t half : {m_high, m_low}) {
        for (int shift = 60; shift >= 0; shift -= 4) text += "0123456789abcdef"[half >> shift & 15];
    }
    for (const std::size_t dash : dashes) text.insert(dash, 1, '-');
    return text;
}

int QBNGUID::Reader::operator()(const QBNMessageIterator& it, QBNGUID& out) const {
    std::string text;
    if (it.readString(text, element::current) != 0) return -1;

    std::string digits(xml::trimSpace(text));
    if (digits.size() != textLength) return -1;
    for (const std::size_t dash : dashes) {
        if (digits[dash] != '-') return -1;
    }
    std::erase(digits, '-');

    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (digits.size() != 2 * digitsPerHalf ||
        !xml::parseDigits(digits.substr(0, digitsPerHalf), high, 16) ||
        !xml::parseDigits(digits.substr(digitsPerHalf), low, 16)) {
        return -1;
    }
    out = QBNGUID(static_cast<long long>(high), static_cast<long long>(low));
    return 0;
}

int QBNGUID::Writer::operator()(QBNMessageIterator& it, const QBNGUID& in) const {
    return it.writeString(in.toString(), element::current);
}

int QBNEIDList::Reader::operator()(const QBNMessageIterator& it, QBNEIDList& out) const {
    return readItems(it, out, element::eid);
}

int QBNEIDList::Writer::operator()(QBNMessageIterator& it, const QBNEIDList& in) const {
    return writeItems(it, in, element::eid);
}

}  // namespace QBN
