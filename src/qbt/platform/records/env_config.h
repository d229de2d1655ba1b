#pragma once

#include <qbt/binding/limited_length_string.h>
#include <qbt/binding/type_registry.h>
#include <qbt/platform/records/base_writer.h>
#include <qbt/platform/records/network.h>
#include <qbt/platform/records/os.h>
#include <qbt/platform/records/qos.h>

#include <boost/shared_ptr.hpp>

#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QBN {

/// Opaque; the environment factory hands it through.
class QBNEnvCoreBasic;

using EnvTypeName = limited_length_string<16>;

/// A configuration, kept as one message whose root has a child for each property.
///
/// A getter gives -1 while there is no message. Otherwise it gives 0, and the is-set flag tells
/// whether the property is there. A setter creates the message, and removes the property when it
/// is given an unset value. Copies are independent.
///
/// Getters move the message's cursor, so even they must not run on two threads at once.
class QBN_API QBNEnvConfig {
public:
    using OptionalText = QBNOptionalProperty<std::string>;
    using OptionalTextSet = QBNOptionalProperty<std::set<std::string>>;
    template <class Item>
    using OptionalList = QBNOptionalProperty<std::vector<Item>>;

    QBNEnvConfig() = default;
    QBNEnvConfig(const QBNEnvConfig& other);
    QBNEnvConfig& operator=(const QBNEnvConfig& other);
    virtual ~QBNEnvConfig();

    int getName(OptionalText& out) const;
    int setName(const OptionalText& in);
    int getHostname(OptionalText& out) const;
    int setHostname(const OptionalText& in);
    int getDescription(OptionalText& out) const;
    int setDescription(const OptionalText& in);
    int getArchitecture(OptionalText& out) const;
    int setArchitecture(const OptionalText& in);
    int getAddresses(OptionalList<QBNIPAddress>& out) const;
    int setAddresses(const OptionalList<QBNIPAddress>& in);
    int getNameservers(OptionalTextSet& out) const;
    int setNameservers(const OptionalTextSet& in);
    int getSearchDomains(OptionalTextSet& out) const;
    int setSearchDomains(const OptionalTextSet& in);
    int getType(OptionalText& out) const;
    int setType(const EnvTypeName& type);

    /// Non-zero when the configuration names no operating system.
    int getOS(QBNOS& out) const;
    int setOS(const QBNOS& in);

    static FamilyRegistry<QBNEnvConfig>& familyRegistry();

    /// Replaces the whole configuration by the current element's children.
    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNEnvConfig& out) const;
    };
    /// Writes the properties in the order of `getPositionOfTheTag`; equals keep their order.
    struct QBN_API Writer : QBNBaseRecordWriter<typeId::envConfig> {
        int operator()(QBNMessageIterator& it, const QBNEnvConfig& in) const;
    };

protected:
    /// Creates the message unless there is one.
    void initMsg() const;

    /// The place of a property in the written message. Unknown ones have -1 and come first.
    virtual int getPositionOfTheTag(const std::string& tag) const;

    // The stores that accessors are made of. A `key` is an element id or name. A `space` is the
    // namespace to write in, in any form that `QBNNamespaceGuard` takes.

    template <class T, class Key>
    int getProperty(QBNOptionalProperty<T>& out, const Key& key) const;
    template <class T, class Key, class Namespace>
    int setProperty(const QBNOptionalProperty<T>& in, const Key& key, Namespace space);

    /// Stores one child for each item, or a single empty child for an empty container.
    template <class Container, class Key, class Namespace>
    int setListProperty(const QBNOptionalProperty<Container>& in, const Key& key, Namespace space);

    /// Hands the stored records to `output`, up to a child that cannot be read. That gives -1
    /// unless the child is empty; with `whole`, also if any entry stands behind it. An empty child
    /// that is the only one stands for the empty list. The container is not cleared.
    template <class Container, class Key, class Output>
    int getListProperty(QBNOptionalProperty<Container>& out, const Key& key, Output output,
                        bool whole = false) const;

    template <Record Item>
    int getListProperty(QBNOptionalProperty<std::set<Item>>& out, int id) const {
        return getListProperty(out, id, std::inserter(out.value(), out->begin()));
    }

    /// Replaces the set by the stored texts.
    template <class Key>
    int getListProperty(OptionalTextSet& out, const Key& key) const;

    template <class Container, class Namespace>
    int setListPropertyByName(const QBNOptionalProperty<Container>& in, const std::string& name,
                              Namespace space) {
        return setListProperty(in, name, space);
    }

    template <class Container, class... Output>
    int getListPropertyByName(QBNOptionalProperty<Container>& out, const std::string& name,
                              Output... output) const {
        return getListProperty(out, name, output...);
    }

    /// Adds the item to a stored set of records, in place of its equal. A set that cannot be read
    /// to its end gives -1 and stays as it is.
    template <class Item>
    int setListItem(const QBNOptionalProperty<Item>& item, int id);

    /// Looks up the stored record that has the item's name; -1 if there is none.
    template <class Item>
    int getListItem(QBNOptionalProperty<Item>& item, int id) const;

    /// Stands on the root element. Null until `initMsg`.
    mutable std::unique_ptr<QBNMessageIterator> m_message;
};

/// The configuration of a virtual environment.
class QBN_API QBNVEnvConfig : public QBNEnvConfig {
public:
    /// Starts as a copy of the iterator's current element, or without a message.
    explicit QBNVEnvConfig(const QBNMessageIterator* message = nullptr);
    explicit QBNVEnvConfig(const QBNEnvConfig& other) : QBNEnvConfig(other) {}

    /// Fills in the parameter whose id the caller has put into `qos`.
    int getQoS(QBNOptionalProperty<QBNQoS>& qos) const;
    int getQoSes(QBNOptionalProperty<std::set<QBNQoS>>& out) const;
    int setQoSes(const QBNOptionalProperty<std::set<QBNQoS>>& in);

    /// Non-zero, and `out` unchanged, when the configuration does not say.
    int getDisabled(bool& out) const;
    int setDisabled(bool disabled);

protected:
    explicit QBNVEnvConfig(boost::shared_ptr<QBNEnvCoreBasic> core);

private:
    boost::shared_ptr<QBNEnvCoreBasic> m_core;
};

}  // namespace QBN

#include <qbt/platform/records/env_config_stores.h>
