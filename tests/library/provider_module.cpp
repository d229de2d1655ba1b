// A module of the agent that offers a manager for as long as it is loaded.

#include <support/managers.h>

#include <boost/make_shared.hpp>

using namespace QBT;

namespace {

using Manager = boost::shared_ptr<QBTProcessM>;
using Multiplexer = QBNFunctionalMultiplexer<Manager>;

Manager labelled(const std::string& label) {
    const auto manager = boost::make_shared<support::ProcessManager>();
    manager->setLabel(label);
    return manager;
}

struct Factory : Multiplexer::LocalFactory, Multiplexer::AgentFactory {
    Manager create(AccessProvider) override { return labelled("local"); }
    Manager create(const QBNEID&, AccessProvider) override { return labelled("agent"); }
    Manager createExtended(const QBNEID&, AccessProvider, std::string&) override { return {}; }
};

const struct Registration {
    Multiplexer& multiplexer =
        QBNFunctionality<QBTLibFunctionality>::kit().getQBTProcessMMultiplexer();

    Registration() {
        multiplexer.addLocalFactory("sample", boost::make_shared<Factory>());
        multiplexer.addAgentFactory("sample", boost::make_shared<Factory>());
    }
    ~Registration() {
        multiplexer.removeLocalFactory("sample");
        multiplexer.removeAgentFactory("sample");
    }
} registration;

}  // namespace
