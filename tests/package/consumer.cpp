#include <qbt/library/functionality.h>
#include <standin/xml.h>

int main() {
    const auto message = QBN::newMessage();
    QBN::writeChild(*message, QBT::QBTTemplate{"fern", "3"}, "os");
    return QBN::printMessage(*message) !=
           "<message><os><version>3</version><name>fern</name></os></message>";
}
