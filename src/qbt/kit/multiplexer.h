#pragma once

#include <qbt/platform/records/access.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <utility>

namespace QBN {

/// The factories of one manager interface, by implementation name. `Manager` is the shared pointer
/// to that interface. Every request makes a new manager; a name without a factory gives null.
template <class Manager>
class QBNFunctionalMultiplexer {
public:
    class LocalFactory {
    public:
        virtual ~LocalFactory() = default;
        virtual Manager create(AccessProvider provider) = 0;
    };

    class AgentFactory {
    public:
        virtual ~AgentFactory() = default;
        virtual Manager create(const QBNEID& eid, AccessProvider provider) = 0;

        /// Takes the place of `create` for a name that is marked as extended. `text` is empty.
        virtual Manager createExtended(const QBNEID& eid, AccessProvider provider,
                                       std::string& text) = 0;
    };

    // A factory replaces any other of its name. A null one counts as absent.
    void addLocalFactory(const std::string& name, boost::shared_ptr<LocalFactory> factory) {
        m_localFactories[name] = std::move(factory);
    }
    void addAgentFactory(const std::string& name, boost::shared_ptr<AgentFactory> factory) {
        m_agentFactories[name] = std::move(factory);
    }

    void markExtended(const std::string& name) { m_extendedAgents.try_emplace(name); }

    void removeLocalFactory(const std::string& name) { m_localFactories.erase(name); }

    /// Also takes back `markExtended`.
    void removeAgentFactory(const std::string& name) {
        m_agentFactories.erase(name);
        m_extendedAgents.erase(name);
    }

    Manager getLocal(AccessProvider provider, const std::string& name) const {
        LocalFactory* factory = find(m_localFactories, name);
        return factory ? factory->create(provider) : Manager();
    }

    Manager getAgent(const QBNEID& eid, AccessProvider provider, const std::string& name) const {
        AgentFactory* factory = find(m_agentFactories, name);
        if (!factory) return Manager();
        if (!m_extendedAgents.contains(name)) return factory->create(eid, provider);
        std::string text;
        return factory->createExtended(eid, provider, text);
    }

    /// `getAgent` if the provider has a host to which the environment is not local, else
    /// `getLocal`. Neither falls back on the other.
    Manager get(const QBNEID& eid, AccessProvider provider, const std::string& name) const {
        const auto host = provider ? provider->getHost() : nullptr;
        return host && !host->isLocal(eid) ? getAgent(eid, provider, name)
                                           : getLocal(provider, name);
    }

private:
    template <class Factory>
    using Factories = std::map<std::string, boost::shared_ptr<Factory>>;

    template <class Factory>
    static Factory* find(const Factories<Factory>& factories, const std::string& name) {
        const auto found = factories.find(name);
        return found == factories.end() ? nullptr : found->second.get();
    }

    Factories<LocalFactory> m_localFactories;
    Factories<AgentFactory> m_agentFactories;
    std::map<std::string, std::string> m_extendedAgents;
};

}  // namespace QBN
