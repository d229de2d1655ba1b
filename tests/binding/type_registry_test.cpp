#include <qbt/binding/type_registry.h>

#include <support/log.h>
#include <support/records.h>

#include <gmock/gmock.h>

using namespace QBN;
using support::messageOf;
using testing::ElementsAre;
using testing::Key;

namespace {

struct Plant {
    int height = 0;

    virtual ~Plant() = default;
    static FamilyRegistry<Plant>& familyRegistry() { return moduleRegistry<Plant>(); }

    struct Reader {
        int operator()(const QBNMessageIterator& it, Plant& out) const {
            return readField(it, out.height, "height");
        }
    };
    struct Writer : QBNWriterBase {
        static const char* getStrTypeID() { return "plant"; }
        int operator()(QBNMessageIterator& it, const Plant& in) const {
            return writeField(it, in.height, "height");
        }
    };
};

struct Fern : Plant {
    struct Writer : QBNWriterBase {
        static const char* getStrNSID() { return namespaceUri::types; }
        static const char* getStrTypeID() { return "fern"; }
        int operator()(QBNMessageIterator& it, const Fern& in) { return writeBase<Plant>(it, in); }
    };
};

struct Moss : Plant {
    struct Writer : Plant::Writer {
        static const char* getStrTypeID() { return ""; }
        static int getNSID() { return namespaceId::base; }
        static int getTypeID() { return typeId::package; }
    };
};

using Family = QBNDerivedParserFactory<Plant>;
template <class Derived>
using Factory = QBNDerivedParserFactoryT<Derived, Plant>;

TEST(TypeRegistry, FactoriesRegisterForTheirLifetime) {
    {
        const Factory<Plant> plant(true);
        const Factory<Fern> fern;
        const Factory<Moss> moss;
        {
            const support::ExpectedAssertions keyAndType(2);
            const Factory<Fern> duplicate;
        }
        EXPECT_THAT(
            Family::factories(),
            ElementsAre(
                Key("http://qbt.example/base:base_packageType"),
                testing::Pair("http://qbt.example/webservices/qbt/4.0.0/qbttypes:fern", &fern),
                Key("plant")));
        EXPECT_EQ(Family::defaultFactory(), &plant);
    }
    EXPECT_TRUE(Family::factories().empty());
    EXPECT_TRUE(Family::factoriesByType().empty());
    EXPECT_EQ(Family::defaultFactory(), nullptr);
}

TEST(TypeRegistry, AFactoryThatNeverRegisteredLeavesTheRegistryAlone) {
    struct Idle : Family {
        int readObject(const QBNMessageIterator&, Plant*&) override { return -1; }
        int writeObject(QBNMessageIterator&, const Plant*) override { return -1; }
        boost::shared_ptr<Plant> createObject() override { return {}; }
    };
    const Factory<Plant> plant;
    { const Idle idle; }
    EXPECT_EQ(Family::factories().size(), 1U);
}

TEST(TypeRegistry, ARecordTravelsByItsRunTimeType) {
    Factory<Fern> factory;
    const auto fern = factory.createObject();
    fern->height = 4;
    support::expectRegisteredForm<Plant>(dynamic_cast<Fern&>(*fern),
                                         R"(<r xsi:type="qbt:fern"><qbt:height>4</qbt:height></r>)",
                                         {"height"});

    const auto message = newMessage();
    EXPECT_EQ(QBNFactoryItemWriter()(*message, boost::make_shared<Fern>()), 0);
    EXPECT_THAT(message->getTypeKey(), testing::EndsWith(":fern"));

    const Moss moss;
    EXPECT_EQ(factory.writeObject(*newMessage(), &moss), -1);
    EXPECT_EQ(factory.writeObject(*newMessage(), nullptr), -1);
}

TEST(TypeRegistry, UnknownTypesNeedADefaultFactory) {
    const auto unknown = messageOf(R"(<r xsi:type="qbt:cactus"><height>2</height></r>)");
    const boost::shared_ptr<Plant> moss = boost::make_shared<Moss>();
    auto read = moss;
    EXPECT_EQ(QBNFactoryItemReader{true}(*unknown, read), -1);
    EXPECT_EQ(QBNFactoryItemWriter()(*newMessage(), moss), -1);

    const Factory<Plant> plant(true);
    EXPECT_EQ(QBNFactoryItemReader{false}(*unknown, read), -1);
    EXPECT_EQ(QBNFactoryItemReader{true}(*messageOf("<r/>"), read), -1);
    EXPECT_EQ(read, moss);
    ASSERT_EQ(QBNFactoryItemReader{true}(*unknown, read), 0);
    EXPECT_EQ(read->height, 2);

    const auto message = newMessage("r");
    EXPECT_EQ(makeFactoryListWriter("p")(
                  *message, std::vector<boost::shared_ptr<Plant>>{moss, nullptr, moss}),
              1);
    EXPECT_EQ(support::textOf(*message),
              R"(<r><p xsi:type="plant"><height>0</height></p><p/></r>)");
}

}  // namespace
