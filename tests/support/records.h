#pragma once

#include <qbt/binding/type_registry.h>

#include <support/messages.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Checks of records against literal XML, whose root element is always <r>.
namespace support {

template <class Record>
std::string xmlOf(const Record& record, int expectedStatus = 0) {
    const auto message = QBN::newMessage("r");
    EXPECT_EQ(QBN::writeChild(*message, record, QBN::element::current), expectedStatus);
    EXPECT_EQ(message->getName(), "r") << "the writer moved the cursor";
    return textOf(*message);
}

/// Returns the reader's status.
template <class Record>
int readFrom(const QBN::QBNMessageIterator& message, Record& record) {
    const int status = QBN::readChild(message, record, QBN::element::current);
    EXPECT_EQ(message.getName(), "r") << "the reader moved the cursor";
    return status;
}

template <class Record>
int readXml(const std::string& xml, Record& record) {
    return readFrom(*messageOf(xml), record);
}

/// The local names of the root's children, in order.
inline std::vector<std::string> childNames(const std::string& xml) {
    std::vector<std::string> names;
    for (const auto message = messageOf(xml); message->enterFirstChild() == 0; message->remove()) {
        names.push_back(message->getName());
    }
    return names;
}

/// The record is written as the XML, and the XML is read into a record that is written the same.
/// With the root's children of one name taken away, reading fails for the `required` names only.
template <class Record>
void expectWireForm(const Record& record, const std::string& xml,
                    const std::vector<std::string>& required = {}) {
    SCOPED_TRACE(xml);
    EXPECT_EQ(xmlOf(record), xml);
    Record read;
    EXPECT_EQ(readXml(xml, read), 0);
    EXPECT_EQ(xmlOf(read), xml);

    for (const std::string& name : childNames(xml)) {
        const auto message = messageOf(xml);
        while (message->enterChild(name) == 0) message->remove();
        Record partial;
        EXPECT_EQ(readFrom(*message, partial), std::ranges::count(required, name) ? -1 : 0)
            << "without " << name;
    }
}

/// As `expectWireForm`, and the same through the registry of the family of `Base`.
template <class Base, class Record>
void expectRegisteredForm(const Record& record, const std::string& xml,
                          const std::vector<std::string>& required = {}) {
    expectWireForm(record, xml, required);

    SCOPED_TRACE(xml);
    boost::shared_ptr<Base> read;
    ASSERT_EQ(QBN::QBNFactoryItemReader()(*messageOf(xml), read), 0);
    const Base& object = *read;
    EXPECT_EQ(typeid(object), typeid(Record));
    const auto message = QBN::newMessage("r");
    EXPECT_EQ(QBN::QBNFactoryItemWriter()(*message, read), 0);
    EXPECT_EQ(textOf(*message), xml);
}

}  // namespace support
