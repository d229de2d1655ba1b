#pragma once

#include <qbt/binding/ownership.h>
#include <qbt/platform/records/guid.h>

#include <boost/intrusive_ptr.hpp>

namespace QBN {

/// The machine through which environments are reached.
class QBN_API QBNAccessHost : public virtual QBNRefCounter {
public:
    /// Whether the environment is to be served by a local implementation.
    virtual bool isLocal(const QBNEID& eid) const = 0;
};

/// A caller's way to the agent's services.
class QBN_API QBNAccessProviderPrototype : public virtual QBNRefCounter {
public:
    /// May be null.
    virtual boost::intrusive_ptr<QBNAccessHost> getHost() = 0;
};

using AccessProvider = boost::intrusive_ptr<QBNAccessProviderPrototype>;

}  // namespace QBN
