// The engine's tables, and how they are read from the vocabulary.

#include <qbt/binding/constants.h>
#include <qbt/platform/services/text.h>
#include <qbt/qos/tune.h>

#include <iterator>
#include <memory>
#include <utility>

namespace QBT {
namespace {

constexpr int initialNames = 20;
constexpr int spareNames = 5;
// A name's index must stay below the hard offset, or the remainder taken in evaluation would give
// another name's index. That leaves 1 to 99, special names included.
constexpr int maxIndex = QBTQVToken::hardOffset - 1;

struct Category {
    const char* name;
    const char* failureText;
};
constexpr Category qosCategory{"qos", "can not read QOS from vocabulary"};
constexpr Category tuneCategory{"tune", "can not read FORMULAE"};

/// Visits each parameter of a category that must have some. Stops at a non-zero status.
template <class Visitor>
int forEachParameter(const QBNVocMap* vocabulary, Category category, Visitor visit) {
    const std::set<std::string> path{FAMILY_NAME, category.name};
    const std::unique_ptr<QBNVocMapIterator> parameter(vocabulary ? vocabulary->readCategory(path)
                                                                  : nullptr);
    // A null vocabulary, an unreadable category and a category without parameters all end in the
    // same failure.
    if (!parameter || parameter->firstParameter() != 0) {
        setErrorMessage("%s", category.failureText);
        return qosStatus::badVocabulary;
    }
    // `firstParameter` has already moved to the first parameter, so the visit comes before the
    // step.
    do {
        if (const int status = visit(*parameter); status != 0) return status;
    } while (parameter->nextParameter() == 0);
    return 0;
}

}  // namespace

QBTQVTune::QBTQVTune(const QBNVEnvConfig& /*config*/, boost::shared_ptr<QBNVocMap> vocabulary)
    : m_vocabulary(std::move(vocabulary)), m_names(initialNames) {}

// The members start from their defaults, and the assignment does the copying, so that the repair
// of list pointers is written once.
QBTQVTune::QBTQVTune(const QBTQVTune& other) { *this = other; }

QBTQVTune& QBTQVTune::operator=(const QBTQVTune& other) {
    // The formulas would otherwise be copied onto themselves for nothing, as their pointers are
    // already right.
    if (this == &other) return *this;
    m_vocabulary = other.m_vocabulary;
    m_lastIndex = other.m_lastIndex;
    // `m_stack` is left out of the copy, because evaluation clears it before use.
    m_params = other.m_params;
    m_names = other.m_names;
    m_formulas = other.m_formulas;
    m_initialised = other.m_initialised;

    // The copied formulas still point into the other's name table.
    for (const auto& [name, record] : other.m_params) {
        for (QBTQVPolishNotation& formula : m_formulas) {
            // A list is recognised by its address in the other's map and replaced by the list
            // under the same name in this one. Without this, the copy would read freed memory once
            // the other engine is gone.
            if (formula.list == &record.list) formula.list = &m_params.at(name).list;
        }
    }
    return *this;
}

int QBTQVTune::init() {
    if (!m_vocabulary) {
        setErrorMessage("invalid vocabulary");
        return qosStatus::badVocabulary;
    }
    if (m_initialised) return 0;

    // An earlier attempt may have stopped half way.
    m_lastIndex = 0;
    // The formulas point into the lists in `m_params`, so they go first.
    m_formulas.clear();
    m_params.clear();

    // Names must be numbered before formulas are compiled, since `appendName` looks them up and
    // points to their lists.
    if (const int status = numberNames(); status != 0) return status;
    if (const int status = compileFormulas(); status != 0) return status;
    // Set only after both steps succeeded, so a failed attempt is repeated in full by the next
    // call.
    m_initialised = true;
    return 0;
}

int QBTQVTune::numberNames() {
    const auto number = [this](const QBNVocMapIterator& parameter) {
        std::string name;
        // A parameter whose ID can't be read is passed over and gets no index.
        return parameter.getID(name) == 0 ? getNewIndex(name, nullptr) : 0;
    };
    if (const int status = forEachParameter(m_vocabulary.get(), qosCategory, number); status != 0)
        return status;

    // Special names come after the ordinary ones, because filling their lists looks up indices
    // that the loop above has assigned.
    for (const auto& [name, fillList] : specialNames) {
        // Stays valid while further names are added, since a map does not move its elements.
        QBTQVParamsValue* record = nullptr;
        if (const int status = getNewIndex(name, &record); status != 0) return status;
        if (const int status = (this->*fillList)(record->list); status != 0) return status;
    }
    return 0;
}

int QBTQVTune::compileFormulas() {
    return forEachParameter(
        m_vocabulary.get(), tuneCategory, [this](const QBNVocMapIterator& parameter) {
            std::string id;
            std::string formula;
            std::string text;
            // An entry that lacks its type, formula or message is left out without failing the
            // whole category. A formula that is present but does not parse does fail it.
            if (parameter.readString(id, element::type) != 0) return 0;
            if (parameter.readString(formula, element::formula) != 0) return 0;
            if (parameter.readString(text, element::message) != 0) return 0;

            QBTQVPolishNotation compiled(static_cast<int>(strToLonglong(id)), std::move(formula),
                                         std::move(text));
            // The same object is source and result. That works because compiling reads `formula`
            // and writes just the tokens, kind and list.
            if (formFormula(compiled.formula, compiled) != 0) {
                setErrorMessage("can not parse formula: %s", compiled.formula.c_str());
                return qosStatus::badVocabulary;
            }
            // Moving keeps `list` right, since it points into `m_params` and not into the formula.
            m_formulas.push_back(std::move(compiled));
            return 0;
        });
}

int QBTQVTune::getNewIndex(const std::string& name, QBTQVParamsValue** record) {
    // Also catches a vocabulary parameter that bears a special name. Both checks come before the
    // insertion, so a refused name leaves no record.
    if (m_params.contains(name)) {
        setErrorMessage("double index '%s' in formulas initialization", name.c_str());
        return qosStatus::badVocabulary;
    }
    if (m_lastIndex == maxIndex) {
        setErrorMessage("more than %d names in formulas initialization", maxIndex);
        return qosStatus::badVocabulary;
    }

    QBTQVParamsValue& added = m_params[name];
    // The first name gets 1, which leaves 0 without a name.
    added.index = ++m_lastIndex;
    // With 20 entries, index 20 is the first that does not fit. The table then grows to 25, enough
    // for indices up to 24.
    if (added.index >= std::ssize(m_names)) m_names.resize(added.index + spareNames);
    m_names[added.index] = name;
    if (record) *record = &added;
    return 0;
}

int QBTQVTune::addQOStoIndex(std::vector<int>& list) {
    return forEachParameter(m_vocabulary.get(), qosCategory,
                            [&](const QBNVocMapIterator& parameter) {
                                std::string name;
                                // Stands if `readInt` sets nothing, so such a parameter joins the
                                // list.
                                int type = qosValueType::single;
                                if (parameter.getID(name) != 0) return 0;
                                parameter.readInt(type, element::valueType);
                                // Parameters with separate soft and hard values are not part of
                                // the list.
                                if (type == qosValueType::softAndHard) return 0;

                                // `numberNames` numbered this same category before, so the name is
                                // expected to be there.
                                const auto found = m_params.find(name);
                                if (QBN_ASSERT(found != m_params.end()))
                                    list.push_back(found->second.index);
                                return 0;
                            });
}

const std::string& QBTQVTune::getByIndex(int index) const {
    // The bound is the last index given out and not the table's size, because the table has spare
    // entries at its end.
    return QBN_ASSERT(index >= 0 && index <= m_lastIndex) ? m_names[index] : EMPTY_STRING;
}

}  // namespace QBT
