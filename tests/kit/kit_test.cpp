#include <support/managers.h>

#include <boost/make_shared.hpp>
#include <boost/type_traits/is_virtual_base_of.hpp>
#include <gtest/gtest.h>

using namespace QBT;

namespace {

const QBNEID localEnv(0, 1);
const QBNEID remoteEnv(0, 2);

/// Makes no manager, but notes which way it was asked for one.
template <class Manager>
struct Spy : QBNFunctionalMultiplexer<Manager>::LocalFactory,
             QBNFunctionalMultiplexer<Manager>::AgentFactory {
    std::string calls;

    Manager note(const std::string& call) {
        calls += call + ' ';
        return {};
    }
    Manager create(AccessProvider) override { return note("local"); }
    Manager create(const QBNEID& eid, AccessProvider) override {
        return note(eid == localEnv ? "agent1" : "agent2");
    }
    Manager createExtended(const QBNEID&, AccessProvider, std::string& text) override {
        return note("extended" + text);
    }
};

TEST(Multiplexer, ChoosesASideAndNeverFallsBack) {
    struct Hostless : QBNAccessProviderPrototype {
        boost::intrusive_ptr<QBNAccessHost> getHost() override { return nullptr; }
    };
    using Manager = boost::shared_ptr<QBTProcessM>;
    const AccessProvider provider(new support::Host);
    const auto spy = boost::make_shared<Spy<Manager>>();
    QBNFunctionalMultiplexer<Manager> multiplexer;
    const auto askEveryWay = [&] {
        multiplexer.get(remoteEnv, nullptr, "x");
        multiplexer.get(remoteEnv, new Hostless, "x");
        multiplexer.get(localEnv, provider, "x");
        multiplexer.get(remoteEnv, provider, "x");
        return std::exchange(spy->calls, "");
    };

    multiplexer.addLocalFactory("other", spy);
    multiplexer.markExtended("x");
    EXPECT_EQ(askEveryWay(), "");
    multiplexer.addLocalFactory("x", spy);
    EXPECT_EQ(askEveryWay(), "local local local ");
    multiplexer.addAgentFactory("x", spy);
    multiplexer.removeLocalFactory("x");
    EXPECT_EQ(askEveryWay(), "extended ");
    multiplexer.removeAgentFactory("x");
    multiplexer.addAgentFactory("x", spy);
    EXPECT_EQ(askEveryWay(), "agent2 ");
    multiplexer.addLocalFactory("x", nullptr);
    multiplexer.addAgentFactory("x", nullptr);
    EXPECT_EQ(askEveryWay(), "");
}

template <class Manager>
void expectAccessors(QBNFunctionalMultiplexer<Manager>& (QBTLibFunctionality::*multiplexer)(),
                     auto either, auto agent, auto local) {
    QBTLibFunctionality kit;
    const AccessProvider provider(new support::Host);
    const auto spy = boost::make_shared<Spy<Manager>>();
    (kit.*multiplexer)().addLocalFactory("x", spy);
    (kit.*multiplexer)().addAgentFactory("x", spy);
    (kit.*either)(localEnv, provider, "x");
    (kit.*either)(remoteEnv, provider, "x");
    (kit.*agent)(localEnv, provider, "x");
    (kit.*local)(provider, "x");
    EXPECT_EQ(spy->calls, "local agent2 agent1 local ") << typeid(Manager).name();
}

TEST(Kit, EachManagerHasItsFourAccessors) {
    using K = QBTLibFunctionality;
    expectAccessors(&K::getTEMMultiplexer, &K::getTEM, &K::getTEMAgent, &K::getTEMLocal);
    expectAccessors(&K::getQBTEnvMMultiplexer, &K::getQBTEnvM, &K::getQBTEnvMAgent,
                    &K::getQBTEnvMLocal);
    expectAccessors(&K::getQBTPkgMMultiplexer, &K::getQBTPkgM, &K::getQBTPkgMAgent,
                    &K::getQBTPkgMLocal);
    expectAccessors(&K::getQBTProcessMMultiplexer, &K::getQBTProcessM, &K::getQBTProcessMAgent,
                    &K::getQBTProcessMLocal);
    expectAccessors(&K::getQBTNetworkMMultiplexer, &K::getQBTNetworkM, &K::getQBTNetworkMAgent,
                    &K::getQBTNetworkMLocal);
    expectAccessors(&K::getQBTProcessMonitorMultiplexer, &K::getQBTProcessMonitor,
                    &K::getQBTProcessMonitorAgent, &K::getQBTProcessMonitorLocal);
    expectAccessors(&K::getQBTUp2dateMultiplexer, &K::getQBTUp2date, &K::getQBTUp2dateAgent,
                    &K::getQBTUp2dateLocal);
    expectAccessors(&K::getQBTSupportMultiplexer, &K::getQBTSupport, &K::getQBTSupportAgent,
                    &K::getQBTSupportLocal);
    expectAccessors(&K::getQBTSampleMMultiplexer, &K::getQBTSampleM, &K::getQBTSampleMAgent,
                    &K::getQBTSampleMLocal);
}

TEST(Kit, KeepsAProviderThatDropsTheCallersHandle) {
    struct Leaving : support::Host {
        AccessProvider handle{this};
        boost::intrusive_ptr<QBNAccessHost> getHost() override {
            handle.reset();
            return nullptr;
        }
    };
    struct Factory : Spy<boost::shared_ptr<QBTProcessM>> {
        boost::shared_ptr<QBTProcessM> create(AccessProvider provider) override {
            return note(provider ? "with" : "without");
        }
        using Spy::create;
    };
    QBTLibFunctionality kit;
    const auto factory = boost::make_shared<Factory>();
    kit.getQBTProcessMMultiplexer().addLocalFactory("x", factory);
    kit.getQBTProcessM(localEnv, (new Leaving)->handle, "x");
    kit.getQBTProcessMMultiplexer().get(localEnv, (new Leaving)->handle, "x");
    EXPECT_EQ(factory->calls, "with with ");
}

template <class Interface, class Operations, bool sharesOperations, class Modified = Interface>
constexpr bool hasShape =
    std::is_abstract_v<Interface>&& std::has_virtual_destructor_v<Operations>&&
        std::is_convertible_v<Interface*, QBNFunctional*>&& std::is_convertible_v<
            Interface*, Operations*>&& boost::is_virtual_base_of<Operations, Interface>::value ==
    sharesOperations&& boost::is_virtual_base_of<QBNRequestModificator<Modified>, Interface>::value;

static_assert(hasShape<QBTTEM, QBTTEMBase, false> && hasShape<QBTUp2date, QBTUp2dateBase, false>);
static_assert(hasShape<QBTSupport, QBTSupportBase, false> &&
              hasShape<QBTQxStat, QBTQxStatBase, false>);
static_assert(hasShape<QBTProcessM, QBTProcessMBase, true> &&
              hasShape<QBTSampleM, QBTSampleMBase, true>);
static_assert(hasShape<QBTProcessMonitor, QBTProcessMonitorBase, true>);
static_assert(hasShape<QBTEnvM, QBTEnvMBase, false, QBNEnvM> &&
              hasShape<QBTPkgM, QBTPkgMBase, false, QBNPkgM>);
static_assert(hasShape<QBTNetworkM, QBTNetworkMBase, false, QBNNetworkM>);

TEST(Managers, AnImplementationIsCopiedAndDeletedThroughItsBases) {
    struct Watched : support::ProcessManager {
        std::shared_ptr<int> token = std::make_shared<int>();
    };
    Watched original;
    auto* copy = new Watched(original);
    EXPECT_EQ(copy->getThis(), copy);
    delete static_cast<QBTProcessMBase*>(copy);
    EXPECT_EQ(original.token.use_count(), 1);
}

}  // namespace
