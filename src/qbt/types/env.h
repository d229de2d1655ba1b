#pragma once

#include <qbt/types/env_config.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace QBT {

/// An environment with a display title. It is read from messages with the inherited `Reader`.
class QBT_API QBTEnv : public QBNEnv {
public:
    /// "korbalin", under which the environment factory knows this class.
    static const EnvTypeName type;

    /// Its virtual configuration is an empty `QBTEnvConfig`.
    QBTEnv();
    QBTEnv(const QBNEID& eid, const boost::shared_ptr<QBTEnvConfig>& config);

    /// A view: it uses the other's configurations without owning them, so it must not outlive the
    /// other. It keeps them when the other is read into or assigned to.
    explicit QBTEnv(const QBNEnv& other);

    /// The first there is of name, hostname, "#" and VE id, first address, and environment id.
    /// At each step the virtual configuration goes before the other.
    virtual std::string getTitle() const;

    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "envType"; }
        int operator()(QBNMessageIterator& it, const QBTEnv& in) const;
    };

private:
    friend class QBNEnvChildFactoryT<QBTEnv, QBTEnvConfig>;
    explicit QBTEnv(boost::shared_ptr<QBNEnvCoreBasic> core);
};

extern QBT_API const QBNGUID qbtVERealmID;

/// Keeps this library's kind of environment in the environment factory for as long as it lives.
class QBTEnvFactoryRegistrar : noncopyable {
public:
    QBTEnvFactoryRegistrar();
    ~QBTEnvFactoryRegistrar();
};

}  // namespace QBT
