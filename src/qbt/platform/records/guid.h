#pragma once

#include <qbt/binding/element.h>
#include <qbt/binding/node_pool.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace QBN {

/// A 128-bit identifier, ordered as its text is.
class QBN_API QBNGUIDBase {
public:
    constexpr QBNGUIDBase() = default;
    constexpr QBNGUIDBase(long long high, long long low) : m_high(high), m_low(low) {}

    /// 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
    std::string toString() const;

    auto operator<=>(const QBNGUIDBase&) const = default;

private:
    std::uint64_t m_high = 0;
    std::uint64_t m_low = 0;
};

/// Travels as its element's own text.
struct QBN_API QBNGUID : QBNGUIDBase {
    using QBNGUIDBase::QBNGUIDBase;

    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNGUID& out) const;
    };
    struct QBN_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBNGUID& in) const;
    };
};

/// The id of an environment.
struct QBN_API QBNEID : QBNGUID {
    using QBNGUID::QBNGUID;
};

struct QBNEIDList : std::set<QBNEID, std::less<QBNEID>, QBNPoolAllocator<QBNEID>> {
    using set::set;

    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNEIDList& out) const;
    };
    struct QBN_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBNEIDList& in) const;
    };
};

}  // namespace QBN
