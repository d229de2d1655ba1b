/*
 * Reads and writes a node's traffic shaping. QBTNetConfiguration is the root: it holds a flag and
 * three lists, whose items have their own pairs here. Readers give up with -1 at the first
 * required element that fails and keep the earlier ones, while writers ignore the results of their
 * calls and return 0.
 */
#include <qbt/types/shaping.h>

namespace QBT {

int QBTNetworkShapingIPRange::Reader::operator()(const QBNMessageIterator& it,
                                                 QBTNetworkShapingIPRange& out) const {
    if (readField(it, out.trafficClass, element::trafficClass) != 0) return -1;
    if (readField(it, out.address, element::address) != 0) return -1;
    // Not checked: a class and an address are enough for a range.
    readAltField(it, out.text1034, element::id1034);
    return 0;
}

int QBTNetworkShapingIPRange::Writer::operator()(QBNMessageIterator& it,
                                                 const QBTNetworkShapingIPRange& in) const {
    writeField(it, in.trafficClass, element::trafficClass);
    writeField(it, in.address, element::address);
    writeAltField(it, in.text1034, element::id1034);
    return 0;
}

int QBTNetworkShapingClass::Reader::operator()(const QBNMessageIterator& it,
                                               QBTNetworkShapingClass& out) const {
    // Only the id is required; a class without its two numbers is accepted.
    if (readField(it, out.id, element::id) != 0) return -1;
    readField(it, out.rate, element::rate);
    readField(it, out.number1252, element::id1252);
    return 0;
}

int QBTNetworkShapingClass::Writer::operator()(QBNMessageIterator& it,
                                               const QBTNetworkShapingClass& in) const {
    writeField(it, in.id, element::id);
    writeField(it, in.rate, element::rate);
    writeField(it, in.number1252, element::id1252);
    return 0;
}

int QBTNetworkInterfaceShaping::Reader::operator()(const QBNMessageIterator& it,
                                                   QBTNetworkInterfaceShaping& out) const {
    // Unlike a class, whose rate may be missing, a device entry needs both of its elements.
    if (readField(it, out.netDeviceId, "net_device_id") != 0) return -1;
    if (readField(it, out.number1070, element::id1070) != 0) return -1;
    return 0;
}

int QBTNetworkInterfaceShaping::Writer::operator()(QBNMessageIterator& it,
                                                   const QBTNetworkInterfaceShaping& in) const {
    writeField(it, in.netDeviceId, "net_device_id");
    writeField(it, in.number1070, element::id1070);
    return 0;
}

int QBTNetConfiguration::Reader::operator()(const QBNMessageIterator& it,
                                            QBTNetConfiguration& out) const {
    // The element's presence alone is the value, so the flag is assigned on every read, and an
    // earlier 1 does not survive a message without it.
    out.flag1248 = hasChild(it, element::id1248) ? 1 : 0;
    // A failing list ends the read, with the flag and the lists before it already stored.
    if (readItems(it, out.ipRanges, element::ipRange) != 0) return -1;
    if (readItems(it, out.classes, element::shapingClass) != 0) return -1;
    if (readItems(it, out.interfaces, element::interfaceShaping) != 0) return -1;
    return 0;
}

int QBTNetConfiguration::Writer::operator()(QBNMessageIterator& it,
                                            const QBTNetConfiguration& in) const {
    // Every nonzero value counts as set, so 5 is written like 1 and comes back as 1.
    writeFlag(it, in.flag1248 != 0, element::id1248);
    writeItems(it, in.ipRanges, element::ipRange);
    writeItems(it, in.classes, element::shapingClass);
    writeItems(it, in.interfaces, element::interfaceShaping);
    return 0;
}

}  // namespace QBT
