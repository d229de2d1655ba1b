#pragma once

#include <qbt/kit/kit.h>

#include <string>

namespace support {

/// Implements the settings that every manager has. Only the label is kept.
template <class Interface>
class WithLabel : public Interface {
public:
    int setLabel(const std::string& label) override {
        m_label = label;
        return 0;
    }
    int getLabel(std::string& label) const override {
        label = m_label;
        return 0;
    }

    int setTimeout(int) override { return -1; }
    int getTimeout(int&) const override { return -1; }
    int setPriority(int) override { return -1; }
    int getPriority(int&) const override { return -1; }
    int setRetries(int) override { return -1; }
    int getRetries(int&) const override { return -1; }
    int setLanguage(const std::string&) override { return -1; }
    int getLanguage(std::string&) const override { return -1; }
    int setOrigin(const QBN::QBNEID&) override { return -1; }
    int getOrigin(QBN::QBNEID&) const override { return -1; }
    int resetRequestSettings() override { return -1; }

    using Interface::getThis;

private:
    std::string m_label;
};

struct ProcessManager : WithLabel<QBT::QBTProcessM> {
    int signalProcess(const QBN::QBNEID&, int, int) override { return -1; }
};

/// A host to which only the environment with the id 1 is local, and its own provider.
struct Host : QBN::QBNAccessHost, QBN::QBNAccessProviderPrototype {
    bool isLocal(const QBN::QBNEID& eid) const override { return eid == QBN::QBNEID(0, 1); }
    boost::intrusive_ptr<QBNAccessHost> getHost() override { return this; }
};

}  // namespace support
