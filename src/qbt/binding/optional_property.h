#pragma once

#include <type_traits>
#include <utility>

namespace QBN {

/// A value and an is-set flag. The two are independent: clearing the flag keeps the value, and
/// filling `value()` does not raise the flag. No accessor checks the flag.
template <class T>
class QBNOptionalProperty {
public:
    using value_type = T;

    QBNOptionalProperty() = default;
    QBNOptionalProperty(T value) : m_value(std::move(value)), m_set(true) {}

    QBNOptionalProperty& operator=(T value) {
        setValue(std::move(value));
        return *this;
    }

    void setValue(T value) {
        m_value = std::move(value);
        m_set = true;
    }

    bool isSet() const { return m_set; }
    void setSet(bool set) { m_set = set; }

    T& value() { return m_value; }
    const T& value() const { return m_value; }
    std::conditional_t<std::is_scalar_v<T>, T, const T&> get() const { return m_value; }

    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }

private:
    T m_value{};
    bool m_set = false;
};

}  // namespace QBN
