#pragma once

#include <qbt/binding/ownership.h>
#include <qbt/platform/services/message_iterator.h>

#include <string>

// Scopes that put a message iterator back as they found it, on every path.
// A `key` is an element id or an element name.
namespace QBN {

/// Enters the child with the key, if there is one, and leaves it at the end of the scope.
class ScopedChild : noncopyable {
public:
    template <class Key>
    ScopedChild(const QBNMessageIterator& it, const Key& key)
        : m_it(it), m_entered(it.enterChild(key) == 0) {}

    /// Enters the first child with the key, to walk along its siblings. Any name if there is no
    /// key.
    template <class... Key>
    static ScopedChild first(const QBNMessageIterator& it, const Key&... key) {
        return {Entered{it.enterFirstChild(key...) == 0}, it};
    }

    ~ScopedChild() {
        if (m_entered) m_it.leave();
    }

    explicit operator bool() const { return m_entered; }

private:
    struct Entered {
        bool value;
    };
    ScopedChild(Entered entered, const QBNMessageIterator& it)
        : m_it(it), m_entered(entered.value) {}

    const QBNMessageIterator& m_it;
    bool m_entered;
};

/// Appends a child, enters it, and leaves it at the end of the scope.
class ScopedNewChild : noncopyable {
public:
    template <class Key>
    ScopedNewChild(QBNMessageIterator& it, const Key& key) : m_it(it) {
        it.addChild(key);
    }

    ~ScopedNewChild() { m_it.leave(); }

private:
    QBNMessageIterator& m_it;
};

/// Sets the namespace of what is written in the scope, then restores the default.
/// The id 0, a null C string and an empty `std::string` set nothing.
template <class Namespace>
class QBNNamespaceGuard : noncopyable {
public:
    QBNNamespaceGuard(QBNMessageIterator& it, const Namespace& space)
        : m_active(isGiven(space)), m_it(&it) {
        if (m_active) it.setNamespace(space);
    }

    ~QBNNamespaceGuard() {
        if (m_active) m_it->setNamespace(namespaceId::none);
    }

private:
    static bool isGiven(int id) { return id != namespaceId::none; }
    static bool isGiven(const char* uri) { return uri != nullptr; }
    static bool isGiven(const std::string& uri) { return !uri.empty(); }

    bool m_active;
    QBNMessageIterator* m_it;
};

template <class Key>
bool hasChild(const QBNMessageIterator& it, const Key& key) {
    return it.findChild(key) == 0;
}

/// Removes the first child with the key, if there is one.
template <class Key>
void removeChild(QBNMessageIterator& it, const Key& key) {
    if (it.enterChild(key) == 0) it.remove();
}

}  // namespace QBN
