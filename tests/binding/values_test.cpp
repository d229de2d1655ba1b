#include <qbt/binding/limited_length_string.h>
#include <qbt/binding/optional_property.h>

#include <support/log.h>

#include <gtest/gtest.h>

using namespace QBN;
using namespace std::string_literals;

namespace {

using Short = limited_length_string<4>;

std::string bytesOf(const Short& text) { return {text.c_str(), sizeof text}; }

TEST(OptionalProperty, TheFlagAndTheValueAreIndependent) {
    QBNOptionalProperty<int> number;
    EXPECT_EQ(number.get(), 0);
    number.value() = 3;
    EXPECT_FALSE(number.isSet());

    auto copy = number;
    EXPECT_FALSE(copy.isSet());
    copy.setSet(true);
    EXPECT_EQ(copy.get(), 3);

    number = 0;
    EXPECT_TRUE(number.isSet());
}

TEST(LimitedLengthString, Bytes) {
    EXPECT_EQ(bytesOf(nullptr), "\0\0\0\0"s);
    EXPECT_EQ(bytesOf(""), "\0\1\0\0"s);
    EXPECT_EQ(bytesOf(""s), "\0\1\0\0"s);
    EXPECT_EQ(bytesOf("abc"), "abc\0"s);
    const support::ExpectedAssertions tooLong(1);
    EXPECT_EQ(bytesOf("abcd"), "abc\0"s);
}

TEST(LimitedLengthString, OrdersUnsetThenEmptyThenUnsignedBytes) {
    const Short ascending[] = {nullptr, "", "\1", "a", "ab", "\xE9"};
    for (std::size_t i = 0; i < std::size(ascending); ++i) {
        for (std::size_t j = 0; j < std::size(ascending); ++j) {
            EXPECT_TRUE((ascending[i] <=> ascending[j]) == (i <=> j)) << i << ' ' << j;
        }
    }
}

}  // namespace
