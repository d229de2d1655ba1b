#pragma once

#include <qbt/config/text_forms.h>
#include <qbt/platform/services/text.h>
#include <qbt/types/env_config.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace QBT {

/// Binds the text of one key to one property. Stateless, so safe from any thread.
class QBTBashParse {
public:
    virtual ~QBTBashParse() = default;

    /// Non-zero when the property has no value or cannot be read.
    virtual int getValue(const char* key, const QBTEnvConfig& config, std::string& text) const = 0;

    /// Gives the setter's status. No text is rejected.
    virtual int setValue(const char* key, const char* text, QBTEnvConfig& config) const = 0;
};

template <class Config, class Property>
Property propertyOf(int (Config::*getter)(Property&) const);

/// The type that a getter fills in.
template <auto getter>
using PropertyOf = decltype(propertyOf(getter));

/// One value, as a rule an optional one.
template <auto setter, auto getter, class Input = DefaultInputConverter,
          class Output = FromAttrConverter>
class QBTBashParseString : public QBTBashParse {
public:
    int getValue(const char* /*key*/, const QBTEnvConfig& config,
                 std::string& text) const override {
        PropertyOf<getter> property{};
        if (const int status = (config.*getter)(property); status != 0) return status;
        if constexpr (std::is_scalar_v<PropertyOf<getter>>) {
            text = Output()(property);
        } else {
            if (!property.isSet()) return -1;
            text = Output()(property.get());
        }
        return 0;
    }

    int setValue(const char* /*key*/, const char* text, QBTEnvConfig& config) const override {
        return (config.*setter)(Input()(text));
    }
};

/// A text for which being empty means being absent.
template <auto setter, auto getter>
class QBTBashParseStringNotEmpty : public QBTBashParseString<setter, getter> {
public:
    int setValue(const char* /*key*/, const char* text, QBTEnvConfig& config) const override {
        PropertyOf<getter> property(text);
        property.setSet(*text != '\0');
        return (config.*setter)(property);
    }
};

template <auto setter, auto getter>
using QBTBashParseBool = QBTBashParseString<setter, getter, ToBoolConverter, FromBoolConverter>;

// A list is split at any of the delimiters, and joined with the first.
struct spaceDelimiterProvider {
    static constexpr const char* delimiters = " \t\n";
};
struct semicolonDelimiterProvider {
    static constexpr const char* delimiters = ";";
};

/// A vector or set. Items that are empty or blank are skipped on reading.
template <auto setter, auto getter, class Input, class Output, class Delimiters>
class QBTBashParseGenericList : public QBTBashParse {
public:
    int getValue(const char* /*key*/, const QBTEnvConfig& config,
                 std::string& text) const override {
        PropertyOf<getter> items;
        if ((config.*getter)(items) != 0 || !items.isSet()) return -1;
        text.clear();
        for (const auto& item : items.get())
            appendListItem(text, Delimiters::delimiters[0], Output()(item));
        return 0;
    }

    int setValue(const char* /*key*/, const char* text, QBTEnvConfig& config) const override {
        PropertyOf<getter> items;
        getToken tokens(text, Delimiters::delimiters, 0);
        while (const char* token = tokens.get(0)) {
            const bool isBlank =
                std::string_view(token).find_first_not_of(" \t") == std::string_view::npos;
            if (!isBlank) items->insert(items->end(), Input()(token));
        }
        items.setSet(true);
        return (config.*setter)(items);
    }
};

template <auto setter, auto getter>
using QBTBashParseStringList = QBTBashParseGenericList<setter, getter, DefaultInputConverter,
                                                       FromAttrConverter, spaceDelimiterProvider>;

/// The platform of the OS description, whose other fields are left as they are.
class QBTBashParsePlatform : public QBTBashParse {
public:
    int getValue(const char* /*key*/, const QBTEnvConfig& config,
                 std::string& text) const override {
        QBNOS os;
        config.getOS(os);
        if (!os.platform.isSet()) return -1;
        text = os.platform.get();
        return 0;
    }

    int setValue(const char* /*key*/, const char* text, QBTEnvConfig& config) const override {
        QBNOS os;
        config.getOS(os);
        os.platform = text;
        return config.setOS(os);
    }
};

}  // namespace QBT
