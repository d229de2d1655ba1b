#pragma once

#include <qbt/types/net_veth.h>
#include <qbt/types/small_records.h>

#include <string>
#include <string_view>

// How property values are spelt in an environment's configuration file. Every text can be read.
namespace QBT {

/// "name/version", where a version begins with a digit.
QBTTemplate parseTemplateText(std::string_view text);
std::string formatTemplateText(const QBTTemplate& value);

/// "name-version", where a version begins with a digit.
QBTDistribution parseDistributionText(std::string_view text);
std::string formatDistributionText(const QBTDistribution& value);

/// "regular", "repair:veid" or "repaired:veid". "temporary:veid" is read, but written as "regular".
QBTVPSType parseVeTypeText(std::string_view text);
std::string formatVeTypeText(const QBTVPSType& value);

/// The file's "x86" is the agent's "i386".
std::string parseArchitectureText(const std::string& text);
std::string formatArchitectureText(const std::string& value);

/// The address alone: masks have no place in an address list.
QBNIPAddress parseAddressText(const std::string& text);
std::string formatAddressText(const QBNIPAddress& value);

/// Adds an item to a list's text. Empty items at the start leave no trace.
void appendListItem(std::string& text, char delimiter, const std::string& item);

// Converters turn a text into a value, or a value into its text.

struct DefaultInputConverter {
    std::string operator()(const char* text) const { return text; }
};

struct FromAttrConverter {
    std::string operator()(const std::string& value) const { return value; }
};

struct ToBoolConverter {
    bool operator()(const char* text) const;
};

struct FromBoolConverter {
    std::string operator()(bool value) const { return value ? "yes" : "no"; }
};

/// By default a record's own `fromString`. Over `std::string` it is the architecture's form.
template <class T>
struct FromStringConverter {
    T operator()(const char* text) const {
        T value;
        value.fromString(text);
        return value;
    }
};

/// By default a record's own `toString`. Over `std::string` it is the architecture's form.
template <class T>
struct ToStringConverter {
    std::string operator()(const T& value) const { return value.toString(); }
};

/// Makes a converter of a function.
template <auto function>
struct ConverterOf {
    auto operator()(const auto& input) const { return function(input); }
};

// clang-format off
template <> struct FromStringConverter<QBTTemplate> : ConverterOf<parseTemplateText> {};
template <> struct FromStringConverter<QBTDistribution> : ConverterOf<parseDistributionText> {};
template <> struct FromStringConverter<QBTVPSType> : ConverterOf<parseVeTypeText> {};
template <> struct FromStringConverter<std::string> : ConverterOf<parseArchitectureText> {};
template <> struct FromStringConverter<QBNIPAddress> : ConverterOf<parseAddressText> {};

template <> struct ToStringConverter<QBTTemplate> : ConverterOf<formatTemplateText> {};
template <> struct ToStringConverter<QBTDistribution> : ConverterOf<formatDistributionText> {};
template <> struct ToStringConverter<QBTVPSType> : ConverterOf<formatVeTypeText> {};
template <> struct ToStringConverter<std::string> : ConverterOf<formatArchitectureText> {};
template <> struct ToStringConverter<QBNIPAddress> : ConverterOf<formatAddressText> {};
// clang-format on

}  // namespace QBT
