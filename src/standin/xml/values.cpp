#include <standin/xml/values.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace QBN::xml {
namespace {

constexpr std::string_view base64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The value of each base64 digit; -1 for other bytes.
constexpr auto base64Values = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    std::int8_t next = 0;
    for (const unsigned char digit : base64Digits) values[digit] = next++;
    return values;
}();

}  // namespace

std::string_view trimSpace(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool parseBool(std::string_view text, bool& value) {
    text = trimSpace(text);
    const bool isTrue = text == "1" || text == "true";
    if (!isTrue && text != "0" && text != "false") return false;
    value = isTrue;
    return true;
}

bool parseBase64(std::string_view text, std::string& value) {
    std::string bytes(text.size() / 4 * 3 + 2, '\0');
    char* out = bytes.data();
    std::uint32_t group = 0;
    int digits = 0;
    int padding = 0;
    for (const char c : text) {
        const int digit = base64Values[static_cast<unsigned char>(c)];
        if (digit >= 0 && padding == 0) {
            group = group << 6 | static_cast<std::uint32_t>(digit);
        } else if (c == '=' && digits >= 2) {
            group <<= 6;
            ++padding;
        } else if (isSpace(c)) {
            continue;
        } else {
            return false;
        }
        if (++digits == 4) {
            *out++ = static_cast<char>(group >> 16);
            *out++ = static_cast<char>(group >> 8);
            *out++ = static_cast<char>(group);
            digits = 0;
        }
    }
    if (digits != 0) return false;
    bytes.resize(out - bytes.data() - padding);
    value = std::move(bytes);
    return true;
}

std::string formatBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    const auto byte = [&](std::size_t i) -> std::uint32_t {
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
    };
    char* out = text.data();
    for (std::size_t i = 0; i < bytes.size(); i += 3, out += 4) {
        const std::uint32_t group = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        out[0] = base64Digits[group >> 18];
        out[1] = base64Digits[group >> 12 & 63];
        if (i + 1 < bytes.size()) out[2] = base64Digits[group >> 6 & 63];
        if (i + 2 < bytes.size()) out[3] = base64Digits[group & 63];
    }
    return text;
}

}  // namespace QBN::xml
