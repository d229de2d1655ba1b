#include <qbt/binding/node_pool.h>
#include <qbt/config/key_table.h>
#include <qbt/config/node_parser.h>
#include <qbt/config/raw_contexts.h>
#include <qbt/config/text_forms.h>

#include <string_view>

namespace QBT {
namespace {

using Words = std::set<std::string, std::less<>, QBNPoolAllocator<std::string>>;

/// Each blank separates, so two in a row enclose the empty word.
Words splitAtBlanks(std::string_view text) {
    Words words;
    for (auto blank = text.find(' '); blank != text.npos; blank = text.find(' ')) {
        words.emplace(text.substr(0, blank));
        text.remove_prefix(blank + 1);
    }
    words.emplace(text);
    return words;
}

class NodeReadContext {
public:
    explicit NodeReadContext(QBTVtSettings& settings) : m_settings(settings) {
        settings.configValues.clear();
    }

    int setValueByKey(const std::string& key, const char* value) {
        RawReadContext{m_settings.configValues}.setValueByKey(key, value);
        if (key == nodeKey::templateDir) m_settings.templateDir = value;
        if (key == nodeKey::lockDir) m_settings.lockDir = value;
        if (key == nodeKey::offlineService) enableOnly(splitAtBlanks(value));
        return 0;
    }

private:
    void enableOnly(const Words& names) {
        for (QBTRedirectService& service : m_settings.offlineServices.value())
            service.enabled = names.contains(service.name);
    }

    QBTVtSettings& m_settings;
};

class NodeWriteContext {
public:
    explicit NodeWriteContext(const QBTVtSettings& settings) : m_settings(settings) {}

    int getValueByKey(const std::string& key, std::string& text) const {
        if (key == nodeKey::templateDir) return getText(m_settings.templateDir, text);
        if (key == nodeKey::lockDir) return getText(m_settings.lockDir, text);
        if (key == nodeKey::offlineService) return getEnabledServices(text);
        return m_otherValues.getValueByKey(key, text);
    }

    int nextKey(std::string& key) {
        while (m_knownPosition != knownNodeKeys.end()) {
            key = *m_knownPosition++;
            if (!key.empty()) return 0;
        }
        while (m_otherValues.nextKey(key) == 0) {
            if (!knownNodeKeys.contains(key)) return 0;
        }
        return -1;
    }

private:
    static int getText(const QBNOptionalProperty<std::string>& field, std::string& text) {
        if (!field.isSet()) return keyStatus::noValue;
        text = field.get();
        return 0;
    }

    int getEnabledServices(std::string& text) const {
        if (!m_settings.offlineServices.isSet()) return keyStatus::noValue;
        for (const QBTRedirectService& service : m_settings.offlineServices.get()) {
            if (service.enabled) appendListItem(text, ' ', service.name);
        }
        return 0;
    }

    const QBTVtSettings& m_settings;
    std::set<std::string>::const_iterator m_knownPosition = knownNodeKeys.begin();
    RawWriteContext m_otherValues{m_settings.configValues};
};

}  // namespace

QBTQXConfigBashParser& QBTQXConfigBashParser::getInstance() {
    static QBTQXConfigBashParser instance;
    return instance;
}

int QBTQXConfigBashParser::getConfig(std::istream& in, QBTVtSettings& settings) const {
    NodeReadContext context(settings);
    return readBashConfig(context, in);
}

int QBTQXConfigBashParser::putConfig(const QBTVtSettings& settings, std::ostream& out,
                                     std::istream* old, bool merge) const {
    NodeWriteContext context(settings);
    return writeBashConfig(context, out, old, merge);
}

}  // namespace QBT
