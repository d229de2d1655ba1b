#include <qbt/platform/records/cpu_load.h>
#include <qbt/platform/records/network.h>
#include <qbt/platform/records/os.h>
#include <qbt/platform/records/package.h>
#include <qbt/platform/records/qos.h>
#include <standin/xml/values.h>

namespace QBN {

int QBNOS::Reader::operator()(const QBNMessageIterator& it, QBNOS& out) const {
    readField(it, out.platform, "platform");
    readField(it, out.family, "family");
    readField(it, out.release, "release");
    readField(it, out.variant, "variant");
    return 0;
}

int QBNOS::Writer::operator()(QBNMessageIterator& it, const QBNOS& in) const {
    writeField(it, in.platform, "platform");
    writeField(it, in.family, "family");
    writeField(it, in.release, "release");
    writeField(it, in.variant, "variant");
    return 0;
}

int QBNQoS::fromString(const std::string& text) {
    const std::string_view whole = text;
    const auto colon = whole.find(':');
    long long first = 0;
    if (!xml::parseDecimal(whole.substr(0, colon), first)) return -1;
    if (!xml::parseDecimal(colon == whole.npos ? whole : whole.substr(colon + 1), hard)) return -1;
    soft = first;
    return 0;
}

std::string QBNQoS::toString() const {
    return soft.isSet() ? longlongToStr(soft.get()) + ':' + longlongToStr(hard)
                        : longlongToStr(hard);
}

int QBNQoS::Reader::operator()(const QBNMessageIterator& it, QBNQoS& out) const {
    if (readField(it, out.id, element::id) != 0) return -1;
    if (readField(it, out.soft, element::soft) != 0 && hasChild(it, element::soft)) return -1;
    return readField(it, out.hard, element::hard);
}

int QBNQoS::Writer::operator()(QBNMessageIterator& it, const QBNQoS& in) const {
    writeField(it, in.id, element::id);
    writeField(it, in.soft, element::soft);
    writeField(it, in.hard, element::hard);
    return 0;
}

int QBNIPAddress::Reader::operator()(const QBNMessageIterator& it, QBNIPAddress& out) const {
    if (readField(it, out.address, "ip") != 0) return -1;
    readField(it, out.mask, "mask");
    return 0;
}

int QBNIPAddress::Writer::operator()(QBNMessageIterator& it, const QBNIPAddress& in) const {
    writeField(it, in.address, "ip");
    writeUnlessEmpty(it, in.mask, "mask");
    return 0;
}

int QBNNetNIC::Reader::operator()(const QBNMessageIterator& it, QBNNetNIC& out) const {
    if (readField(it, out.ifname, element::name) != 0) return -1;
    readField(it, out.network, "network");
    out.dhcp = hasChild(it, "dhcp");
    if (int data = 0; readField(it, data, "device_data") == 0) out.deviceData = data;
    readField(it, out.mac, "mac");
    return readItems(it, out.addresses, element::address);
}

int QBNNetNIC::Writer::operator()(QBNMessageIterator& it, const QBNNetNIC& in) const {
    // Even when empty: an element without children is how a configuration stores an empty list.
    writeField(it, in.ifname, element::name);
    writeItems(it, in.addresses, element::address);
    writeUnlessEmpty(it, in.network, "network");
    writeFlag(it, in.dhcp, "dhcp");
    if (in.deviceData != 0) writeField(it, static_cast<int>(in.deviceData), "device_data");
    writeUnlessEmpty(it, in.mac, "mac");
    return 0;
}

int QBNPackage::Reader::operator()(const QBNMessageIterator& it, QBNPackage& out) const {
    if (readField(it, out.name, element::name) != 0) return -1;
    readField(it, out.version, element::version);
    readField(it, out.vendor, "vendor");
    readField(it, out.summary, "summary");
    readField(it, out.os, "os");
    readField(it, out.architecture, "architecture");
    return 0;
}

int QBNPackage::Writer::operator()(QBNMessageIterator& it, const QBNPackage& in) const {
    writeField(it, in.name, element::name);
    writeUnlessEmpty(it, in.version, element::version);
    writeUnlessEmpty(it, in.vendor, "vendor");
    writeUnlessEmpty(it, in.summary, "summary");
    writeField(it, in.os, "os");
    writeUnlessEmpty(it, in.architecture, "architecture");
    return 0;
}

int QBNCPULoad::Reader::operator()(const QBNMessageIterator& it, QBNCPULoad& out) const {
    if (readField(it, out.user, "user") != 0) return -1;
    if (readField(it, out.system, "system") != 0) return -1;
    return readField(it, out.idle, "idle");
}

int QBNCPULoad::Writer::operator()(QBNMessageIterator& it, const QBNCPULoad& in) const {
    writeField(it, in.user, "user");
    writeField(it, in.system, "system");
    writeField(it, in.idle, "idle");
    return 0;
}

}  // namespace QBN
