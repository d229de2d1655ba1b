/*
 * Reads and writes the small records that larger ones are built from, and turns an interface rate
 * into text and back. A Reader fails only on elements whose result it checks or returns; the
 * others are optional. Some writers send elements in a different order than the reader asks for
 * them, so reading relies on element names, not positions.
 */
#include <qbt/binding/fields.h>
#include <qbt/platform/services/text.h>
#include <qbt/types/small_records.h>

namespace QBT {

int QBTRedirectService::Reader::operator()(const QBNMessageIterator& it,
                                           QBTRedirectService& out) const {
    // The name travels under the `id` element.
    if (readField(it, out.name, element::id) != 0) return -1;
    if (readField(it, out.port, element::port) != 0) return -1;
    if (readField(it, out.eid, element::eid) != 0) return -1;
    // The element's presence is the value, so a message without it gives false, whatever `enabled`
    // held before.
    out.enabled = hasChild(it, element::enabled);
    return 0;
}

int QBTRedirectService::Writer::operator()(QBNMessageIterator& it,
                                           const QBTRedirectService& in) const {
    writeField(it, in.name, element::id);
    writeField(it, in.port, element::port);
    writeField(it, in.eid, element::eid);
    writeFlag(it, in.enabled, element::enabled);
    return 0;
}

int QBTEnvCapability::Reader::operator()(const QBNMessageIterator& it,
                                         QBTEnvCapability& out) const {
    if (readField(it, out.name, element::id) != 0) return -1;
    if (readField(it, out.value, element::value) != 0) return -1;
    return 0;
}

int QBTEnvCapability::Writer::operator()(QBNMessageIterator& it, const QBTEnvCapability& in) const {
    writeField(it, in.name, element::id);
    writeField(it, in.value, element::value);
    return 0;
}

int QBTVPSType::Reader::operator()(const QBNMessageIterator& it, QBTVPSType& out) const {
    if (readField(it, out.type, element::type) != 0) return -1;
    readField(it, out.veid, element::veid);
    return 0;
}

int QBTVPSType::Writer::operator()(QBNMessageIterator& it, const QBTVPSType& in) const {
    writeField(it, in.veid, element::veid);
    writeField(it, in.type, element::type);
    return 0;
}

std::string QBTInterfaceRate::toString() const {
    // Both fields must be at their defaults to give the empty text: class "2" with rate 0 gives
    // "*:2:0". The class must hold no colon, because fromString splits there.
    if (trafficClass.empty() && rate == 0) return {};
    return "*:" + trafficClass + ':' + longlongToStr(rate);
}

void QBTInterfaceRate::fromString(const std::string& text) {
    getToken tokens(text, ":", 0);
    // Called only to step past the device. With "eth0:2:100" the next calls then give class "2"
    // and rate 100; without this one, "eth0" would become the class.
    tokens.get(0);  // The device.
    // The null check keeps the old value when a part is missing, and a std::string must not be
    // assigned a null pointer.
    if (const char* token = tokens.get(0)) trafficClass = token;
    if (const char* token = tokens.get(0)) rate = strToLonglong(token);
}

int QBTInterfaceRate::Reader::operator()(const QBNMessageIterator& it,
                                         QBTInterfaceRate& out) const {
    readField(it, out.rate, element::rate);
    readField(it, out.trafficClass, element::trafficClass);
    return 0;
}

int QBTInterfaceRate::Writer::operator()(QBNMessageIterator& it, const QBTInterfaceRate& in) const {
    writeField(it, in.rate, element::rate);
    writeField(it, in.trafficClass, element::trafficClass);
    return 0;
}

int QBTConnectionLinkInfo::Reader::operator()(const QBNMessageIterator& it,
                                              QBTConnectionLinkInfo& out) const {
    // Only this element is required; the port and the client's side may be missing.
    if (readField(it, out.text1262, element::id1262) != 0) return -1;
    readField(it, out.port, element::port);
    readField(it, out.clientIp, "client_ip");
    readField(it, out.clientPort, "client_port");
    return 0;
}

int QBTConnectionLinkInfo::Writer::operator()(QBNMessageIterator& it,
                                              const QBTConnectionLinkInfo& in) const {
    writeField(it, in.clientIp, "client_ip");
    writeField(it, in.clientPort, "client_port");
    writeField(it, in.text1262, element::id1262);
    writeField(it, in.port, element::port);
    return 0;
}

int QBTTemplate::Reader::operator()(const QBNMessageIterator& it, QBTTemplate& out) const {
    readField(it, out.version, element::version);
    // The name alone decides the result, so a missing version is accepted. QBTPackage::Reader
    // returns this result as its own.
    return readField(it, out.name, element::name);
}

int QBTTemplate::Writer::operator()(QBNMessageIterator& it, const QBTTemplate& in) const {
    writeField(it, in.version, element::version);
    return writeField(it, in.name, element::name);
}

}  // namespace QBT
