#pragma once

#include <qbt/platform/records/guid.h>

#include <string>

namespace QBN {

/// The root of every manager. A manager's operations return 0 on success.
class QBN_API QBNFunctional {
protected:
    virtual ~QBNFunctional() = default;
};

/// Settings for the requests that a manager of type `T` makes from now on.
template <class T>
class QBNRequestModificator {
public:
    virtual ~QBNRequestModificator() = default;

    /// Limits the wait for an answer; 0 waits for ever.
    virtual int setTimeout(int seconds) = 0;
    /// Gives the limit of the wait.
    virtual int getTimeout(int& seconds) const = 0;
    /// Sets the place in the agent's queue; higher goes first.
    virtual int setPriority(int priority) = 0;
    /// Gives the priority.
    virtual int getPriority(int& priority) const = 0;
    /// Sets how often a request that is lost is sent again.
    virtual int setRetries(int count) = 0;
    /// Gives the number of retries.
    virtual int getRetries(int& count) const = 0;
    /// Sets the language of the texts in answers.
    virtual int setLanguage(const std::string& language) = 0;
    /// Gives the language.
    virtual int getLanguage(std::string& language) const = 0;
    /// Sets a label by which requests can be found in the log.
    virtual int setLabel(const std::string& label) = 0;
    /// Gives the label.
    virtual int getLabel(std::string& label) const = 0;
    /// Names the environment on whose behalf requests are made.
    virtual int setOrigin(const QBNEID& eid) = 0;
    /// Gives the origin.
    virtual int getOrigin(QBNEID& eid) const = 0;
    /// Puts every setting back to its default.
    virtual int resetRequestSettings() = 0;

protected:
    /// The whole manager.
    virtual T* getThis() = 0;
};

/// Holds a module's process-wide kit. The module specialises it, to export the one instance.
template <class Kit>
class QBNFunctionality;

}  // namespace QBN
