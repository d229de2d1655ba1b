#pragma once

#include <qbt/kit/managers.h>
#include <qbt/kit/multiplexer.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace QBT {

/// Hands out managers by the name of their implementation. Each manager has four accessors: the
/// three ways of `QBNFunctionalMultiplexer` to obtain one, and the multiplexer to register in.
///
/// The kit takes no lock. Any number of threads may obtain managers at once, but registering and
/// removing are safe only while no other thread uses the kit, as when the agent loads or unloads
/// its modules. A module removes its factories, and its managers are dropped, before it unloads.
class QBT_API QBTLibFunctionality {
    using Eid = const QBNEID&;
    using Provider = AccessProvider;
    using Name = const std::string&;
    template <class Manager>
    using Ptr = boost::shared_ptr<Manager>;

public:
    template <class Manager>
    using Multiplexer = QBNFunctionalMultiplexer<Ptr<Manager>>;

    Ptr<QBTTEM> getTEM(Eid eid, Provider provider, Name name) const {
        return m_templateEnvs.get(eid, provider, name);
    }
    Ptr<QBTTEM> getTEMAgent(Eid eid, Provider provider, Name name) const {
        return m_templateEnvs.getAgent(eid, provider, name);
    }
    Ptr<QBTTEM> getTEMLocal(Provider provider, Name name) const {
        return m_templateEnvs.getLocal(provider, name);
    }
    Multiplexer<QBTTEM>& getTEMMultiplexer() { return m_templateEnvs; }

    Ptr<QBTEnvM> getQBTEnvM(Eid eid, Provider provider, Name name) const {
        return m_envs.get(eid, provider, name);
    }
    Ptr<QBTEnvM> getQBTEnvMAgent(Eid eid, Provider provider, Name name) const {
        return m_envs.getAgent(eid, provider, name);
    }
    Ptr<QBTEnvM> getQBTEnvMLocal(Provider provider, Name name) const {
        return m_envs.getLocal(provider, name);
    }
    Multiplexer<QBTEnvM>& getQBTEnvMMultiplexer() { return m_envs; }

    Ptr<QBTPkgM> getQBTPkgM(Eid eid, Provider provider, Name name) const {
        return m_packages.get(eid, provider, name);
    }
    Ptr<QBTPkgM> getQBTPkgMAgent(Eid eid, Provider provider, Name name) const {
        return m_packages.getAgent(eid, provider, name);
    }
    Ptr<QBTPkgM> getQBTPkgMLocal(Provider provider, Name name) const {
        return m_packages.getLocal(provider, name);
    }
    Multiplexer<QBTPkgM>& getQBTPkgMMultiplexer() { return m_packages; }

    Ptr<QBTProcessM> getQBTProcessM(Eid eid, Provider provider, Name name) const {
        return m_processes.get(eid, provider, name);
    }
    Ptr<QBTProcessM> getQBTProcessMAgent(Eid eid, Provider provider, Name name) const {
        return m_processes.getAgent(eid, provider, name);
    }
    Ptr<QBTProcessM> getQBTProcessMLocal(Provider provider, Name name) const {
        return m_processes.getLocal(provider, name);
    }
    Multiplexer<QBTProcessM>& getQBTProcessMMultiplexer() { return m_processes; }

    Ptr<QBTNetworkM> getQBTNetworkM(Eid eid, Provider provider, Name name) const {
        return m_network.get(eid, provider, name);
    }
    Ptr<QBTNetworkM> getQBTNetworkMAgent(Eid eid, Provider provider, Name name) const {
        return m_network.getAgent(eid, provider, name);
    }
    Ptr<QBTNetworkM> getQBTNetworkMLocal(Provider provider, Name name) const {
        return m_network.getLocal(provider, name);
    }
    Multiplexer<QBTNetworkM>& getQBTNetworkMMultiplexer() { return m_network; }

    Ptr<QBTProcessMonitor> getQBTProcessMonitor(Eid eid, Provider provider, Name name) const {
        return m_monitors.get(eid, provider, name);
    }
    Ptr<QBTProcessMonitor> getQBTProcessMonitorAgent(Eid eid, Provider provider, Name name) const {
        return m_monitors.getAgent(eid, provider, name);
    }
    Ptr<QBTProcessMonitor> getQBTProcessMonitorLocal(Provider provider, Name name) const {
        return m_monitors.getLocal(provider, name);
    }
    Multiplexer<QBTProcessMonitor>& getQBTProcessMonitorMultiplexer() { return m_monitors; }

    Ptr<QBTUp2date> getQBTUp2date(Eid eid, Provider provider, Name name) const {
        return m_updates.get(eid, provider, name);
    }
    Ptr<QBTUp2date> getQBTUp2dateAgent(Eid eid, Provider provider, Name name) const {
        return m_updates.getAgent(eid, provider, name);
    }
    Ptr<QBTUp2date> getQBTUp2dateLocal(Provider provider, Name name) const {
        return m_updates.getLocal(provider, name);
    }
    Multiplexer<QBTUp2date>& getQBTUp2dateMultiplexer() { return m_updates; }

    Ptr<QBTSupport> getQBTSupport(Eid eid, Provider provider, Name name) const {
        return m_support.get(eid, provider, name);
    }
    Ptr<QBTSupport> getQBTSupportAgent(Eid eid, Provider provider, Name name) const {
        return m_support.getAgent(eid, provider, name);
    }
    Ptr<QBTSupport> getQBTSupportLocal(Provider provider, Name name) const {
        return m_support.getLocal(provider, name);
    }
    Multiplexer<QBTSupport>& getQBTSupportMultiplexer() { return m_support; }

    Ptr<QBTSampleM> getQBTSampleM(Eid eid, Provider provider, Name name) const {
        return m_samples.get(eid, provider, name);
    }
    Ptr<QBTSampleM> getQBTSampleMAgent(Eid eid, Provider provider, Name name) const {
        return m_samples.getAgent(eid, provider, name);
    }
    Ptr<QBTSampleM> getQBTSampleMLocal(Provider provider, Name name) const {
        return m_samples.getLocal(provider, name);
    }
    Multiplexer<QBTSampleM>& getQBTSampleMMultiplexer() { return m_samples; }

private:
    Multiplexer<QBTTEM> m_templateEnvs;
    Multiplexer<QBTEnvM> m_envs;
    Multiplexer<QBTPkgM> m_packages;
    Multiplexer<QBTProcessM> m_processes;
    Multiplexer<QBTNetworkM> m_network;
    Multiplexer<QBTProcessMonitor> m_monitors;
    Multiplexer<QBTUp2date> m_updates;
    Multiplexer<QBTSupport> m_support;
    Multiplexer<QBTSampleM> m_samples;
};

}  // namespace QBT

/// The process-wide kit, which lives from the library's loading to its unloading.
template <>
class QBT_API QBN::QBNFunctionality<QBT::QBTLibFunctionality> {
public:
    static QBT::QBTLibFunctionality& kit() { return m_kit; }

    static QBT::QBTLibFunctionality m_kit;
};
