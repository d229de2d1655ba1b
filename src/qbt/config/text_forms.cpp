#include <qbt/config/text_forms.h>
#include <qbt/platform/services/text.h>

#include <algorithm>
#include <limits>

namespace QBT {
namespace {

QBTTemplate parseVersioned(std::string_view text, char separator) {
    // All trailing separators go at once, or the name would lose one with every rewrite.
    if (text.ends_with(separator))
        return {std::string(text.substr(0, text.find_last_not_of(separator) + 1)), ""};

    const auto at = text.rfind(separator);
    if (at == text.npos || !isDigit(text[at + 1])) return {std::string(text), ""};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + 1))};
}

std::string formatVersioned(const QBTTemplate& value, char separator) {
    return value.name.empty() || value.version.empty() ? value.name
                                                       : value.name + separator + value.version;
}

}  // namespace

QBTTemplate parseTemplateText(std::string_view text) { return parseVersioned(text, '/'); }
std::string formatTemplateText(const QBTTemplate& value) { return formatVersioned(value, '/'); }

QBTDistribution parseDistributionText(std::string_view text) { return {parseVersioned(text, '-')}; }
std::string formatDistributionText(const QBTDistribution& value) {
    return formatVersioned(value, '-');
}

QBTVPSType parseVeTypeText(std::string_view text) {
    const auto mentions = [text](std::string_view word) { return text.find(word) != text.npos; };
    QBTVPSType value;
    value.type = mentions("repaired")    ? QBTVPSType::repaired
                 : mentions("repair")    ? QBTVPSType::repair
                 : mentions("temporary") ? QBTVPSType::temporary
                                         : QBTVPSType::regular;
    if (const auto colon = text.find(':'); colon != text.npos) {
        using Limits = std::numeric_limits<int>;
        const long long veid = strToLonglong(std::string(text.substr(colon + 1)));
        value.veid = static_cast<int>(std::clamp<long long>(veid, Limits::min(), Limits::max()));
    }
    return value;
}

std::string formatVeTypeText(const QBTVPSType& value) {
    if (value.type == QBTVPSType::repair) return "repair:" + intToStr(value.veid);
    if (value.type == QBTVPSType::repaired) return "repaired:" + intToStr(value.veid);
    return "regular";
}

std::string parseArchitectureText(const std::string& text) {
    return toLower(text) == "x86" ? "i386" : text;
}
std::string formatArchitectureText(const std::string& value) {
    return value == "i386" ? "x86" : value;
}

QBNIPAddress parseAddressText(const std::string& text) { return {text, ""}; }
std::string formatAddressText(const QBNIPAddress& value) { return value.address; }

void appendListItem(std::string& text, char delimiter, const std::string& item) {
    if (!text.empty()) text += delimiter;
    text += item;
}

bool ToBoolConverter::operator()(const char* text) const { return toLower(text) == "yes"; }

}  // namespace QBT
