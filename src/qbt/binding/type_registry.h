#pragma once

#include <qbt/binding/lists.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

// Creates, reads and writes polymorphic records by their type.
//
// Each family of records has one registry, which its base record hands out from an exported
// `familyRegistry()`, so that every module sees the same one. Registries change only while
// modules load and unload, and are read without a lock in between.
namespace QBN {

/// The factory of one record type in the family of `Base`.
template <class Base, class Root = Base>
class QBNDerivedParserFactory {
public:
    using Factories = std::map<std::string, QBNDerivedParserFactory*, std::less<>>;

    /// The registry. It does not own the factories.
    struct FactoryData {
        Factories factories;        ///< By XML type key.
        Factories factoriesByType;  ///< By run-time type name.
        QBNDerivedParserFactory* defaultFactory = nullptr;
    };

    /// Takes the factory out of the registry.
    virtual ~QBNDerivedParserFactory() {
        if (!data) return;
        if (data->defaultFactory == this) data->defaultFactory = nullptr;
        const auto isThis = [this](const auto& entry) { return entry.second == this; };
        std::erase_if(data->factories, isThis);
        std::erase_if(data->factoriesByType, isThis);
    }

    /// Reads a new record, which the caller owns. On failure gives -1 and leaves `out` alone.
    virtual int readObject(const QBNMessageIterator& it, Base*& out) = 0;

    /// Stamps the current element and writes the record. Null or another type gives -1.
    virtual int writeObject(QBNMessageIterator& it, const Base* object) = 0;

    virtual boost::shared_ptr<Base> createObject() = 0;

    static const FactoryData& factoryData() { return *factoryInternalData(); }
    static const Factories& factories() { return factoryData().factories; }
    static const Factories& factoriesByType() { return factoryData().factoriesByType; }
    static QBNDerivedParserFactory* defaultFactory() { return factoryData().defaultFactory; }

protected:
    static boost::shared_ptr<FactoryData>& factoryInternalData() { return Root::familyRegistry(); }

    /// Keeps the registry alive for as long as the factory is in it. Empty until then.
    boost::shared_ptr<FactoryData> data;
};

template <class Base>
using FamilyRegistry = boost::shared_ptr<typename QBNDerivedParserFactory<Base>::FactoryData>;

/// Creates a family's registry on first use. Only `Base::familyRegistry()` may call this: the
/// static exists once in each module that does.
template <class Base>
FamilyRegistry<Base>& moduleRegistry() {
    static auto registry = boost::make_shared<typename FamilyRegistry<Base>::element_type>();
    return registry;
}

/// The factory of `Derived`, registered for as long as it lives. Of two factories with the same
/// key or type the first stays, and the second is reported as a broken invariant.
template <class Derived, class Base, class Root = Base, class Reader = typename Derived::Reader,
          class Writer = typename Derived::Writer>
class QBNDerivedParserFactoryT : public QBNDerivedParserFactory<Base, Root>, noncopyable {
public:
    explicit QBNDerivedParserFactoryT(bool isDefault = false) {
        registerFactory(isDefault, typeid(Derived).name());
    }

    int readObject(const QBNMessageIterator& it, Base*& out) override {
        auto record = std::make_unique<Derived>();
        if (Reader()(it, *record) != 0) return -1;
        out = record.release();
        return 0;
    }

    int writeObject(QBNMessageIterator& it, const Base* object) override {
        return writeTyped(it, object, CheckedWriter());
    }

    boost::shared_ptr<Base> createObject() override { return boost::make_shared<Derived>(); }

private:
    /// Has the identity of `Writer`, and writes whatever turns out to be a `Derived`.
    struct CheckedWriter : Writer {
        int operator()(QBNMessageIterator& it, const Base* object) const {
            const auto* record = dynamic_cast<const Derived*>(object);
            return record ? Writer()(it, *record) : -1;
        }
    };

    static std::string typeKey() {
        const WriterIdentity<Writer> identity;
        const bool byText = *identity.typeText != '\0';
        std::string key(byText ? identity.namespaceText
                               : QBNDefaultMap::findNSID(identity.namespaceNumber));
        if (!key.empty()) key += ':';
        key += byText ? identity.typeText : QBNDefaultMap::findTypeID(identity.typeNumber);
        return key;
    }

    void registerFactory(bool isDefault, const char* typeName) {
        this->data = this->factoryInternalData();
        auto& registry = *this->data;
        const bool keyIsNew = registry.factories.emplace(typeKey(), this).second;
        QBN_ASSERT(keyIsNew);
        const bool typeIsNew = registry.factoriesByType.emplace(typeName, this).second;
        QBN_ASSERT(typeIsNew);
        if (isDefault) {
            QBN_ASSERT(registry.defaultFactory == nullptr);
            registry.defaultFactory = this;
        }
    }
};

/// Reads the current element as the record that its type key names. `out` changes only on success.
struct QBNFactoryItemReader {
    /// Whether the family's default factory reads an element of an unknown type.
    bool allowDefault = false;

    template <class Base>
    int operator()(const QBNMessageIterator& it, boost::shared_ptr<Base>& out) const {
        const auto& registry = QBNDerivedParserFactory<Base>::factoryData();
        const auto found = registry.factories.find(it.getTypeKey());
        auto* factory = found != registry.factories.end() ? found->second : nullptr;
        if (!factory && allowDefault) factory = registry.defaultFactory;
        if (!factory) return -1;

        Base* record = nullptr;
        const int status = factory->readObject(it, record);
        if (status == 0) out.reset(record);
        return status;
    }
};

/// Writes a record by its run-time type, or by the family's default factory if that type has none.
struct QBNFactoryItemWriter : QBNWriterBase {
    /// The handle may be to any record of a family.
    template <class Member>
    int operator()(QBNMessageIterator& it, const boost::shared_ptr<Member>& record) const {
        const Member* object = record.get();
        if (!object) return -1;
        const auto& registry = *Member::familyRegistry();
        const auto found = registry.factoriesByType.find(std::string_view(typeid(*object).name()));
        auto* factory =
            found != registry.factoriesByType.end() ? found->second : registry.defaultFactory;
        return factory ? factory->writeObject(it, object) : -1;
    }
};

inline QBNNamedListReader<QBNFactoryItemReader> makeFactoryListReader(std::string name,
                                                                      bool required,
                                                                      bool allowDefault) {
    return {QBNFactoryItemReader{allowDefault}, std::move(name), required};
}

inline QBNNamedListWriter<QBNFactoryItemWriter> makeFactoryListWriter(std::string name) {
    return {QBNFactoryItemWriter(), std::move(name)};
}

}  // namespace QBN
