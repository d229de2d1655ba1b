#pragma once

#include <qbt/platform/services/export.h>

#include <set>
#include <string>

namespace QBN {

/// What the value type of a QoS parameter says about its limits.
namespace qosValueType {
inline constexpr int single = 1;
inline constexpr int softAndHard = 2;
}  // namespace qosValueType

/// Walks the parameters of one category. Operations return 0 on success. For one thread at a time.
class QBN_API QBNVocIterator {
public:
    virtual ~QBNVocIterator() = default;

    /// Non-zero when no parameter is left.
    virtual int firstParameter() const = 0;
    virtual int nextParameter() const = 0;

    /// The current parameter's name.
    virtual int getID(std::string& id) const = 0;
};

class QBN_API QBNVocMapIterator : public QBNVocIterator {
public:
    /// Reads a field of the current parameter by element id, as a message iterator would.
    virtual int readString(std::string& value, int id) const = 0;
    virtual int readInt(int& value, int id) const = 0;
};

/// Parameter definitions and formulas in nested categories. Several threads may read it at once.
class QBN_API QBNVocMap {
public:
    virtual ~QBNVocMap() = default;

    // Both give a new iterator that the caller deletes, or null when the category is missing.

    /// The first category of that name, at any depth.
    virtual QBNVocMapIterator* readCategory(const std::string& name) const = 0;

    /// The category whose path from the root consists of these names.
    virtual QBNVocMapIterator* readCategory(const std::set<std::string>& path) const = 0;
};

}  // namespace QBN
