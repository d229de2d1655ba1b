#pragma once

#include <qbt/platform/services/errors.h>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace QBN {

/// A text of at most N - 1 characters in exactly N bytes, fit to be stored in a file.
///
/// An unset string is all zeros. An explicitly empty one has a 1 behind its terminator.
template <std::size_t N, class Char = char>
class limited_length_string {
    static_assert(N > 2 && std::is_same_v<Char, char>);

public:
    /// Null gives an unset string. A longer text is reported as a broken invariant, and cut.
    limited_length_string(const char* text = nullptr) {
        if (text) assign(text);
    }
    limited_length_string(const std::string& text) { assign(text.c_str()); }

    bool isSet() const { return m_bytes[0] != 0 || m_bytes[1] == emptyMarker; }
    const char* c_str() const { return m_bytes; }

    /// Stays within the N bytes even if a damaged file has lost the terminator.
    std::string_view view() const { return {m_bytes, std::find(m_bytes, m_bytes + N, '\0')}; }

    /// Unset comes first, then texts in the order of their unsigned bytes.
    std::weak_ordering operator<=>(const limited_length_string& other) const {
        if (!isSet() || !other.isSet()) return isSet() <=> other.isSet();
        return std::strncmp(m_bytes, other.m_bytes, N) <=> 0;
    }
    bool operator==(const limited_length_string& other) const {
        return std::is_eq(*this <=> other);
    }

private:
    static constexpr char emptyMarker = 1;

    void assign(std::string_view text) {
        QBN_ASSERT(text.size() < N);
        text.copy(m_bytes, N - 1);
        if (text.empty()) m_bytes[1] = emptyMarker;
    }

    char m_bytes[N] = {};
};

}  // namespace QBN
