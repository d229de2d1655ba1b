#include <qbt/types/manager_parameters.h>

namespace QBT {

using QuotaLimit = QBTUGIDQuotaLimit::QuotaLimit;

int QBTUpgradeOptions::Reader::operator()(const QBNMessageIterator& it,
                                          QBTUpgradeOptions& out) const {
    out.flags = hasChild(it, element::id1152) ? flag1152 : 0;
    return 0;
}

int QBTUpgradeOptions::Writer::operator()(QBNMessageIterator& it,
                                          const QBTUpgradeOptions& in) const {
    writeFlag(it, (in.flags & flag1152) != 0, element::id1152);
    return 0;
}

int QBTLogOptions::Reader::operator()(const QBNMessageIterator& it, QBTLogOptions& out) const {
    readField(it, out.type, element::type);
    return readBase<QBNLogOptions>(it, out);
}

int QBTLogOptions::Writer::operator()(QBNMessageIterator& it, const QBTLogOptions& in) const {
    writeField(it, in.type, element::type);
    return writeBase<QBNLogOptions>(it, in);
}

int QBTNativeConfig::Reader::operator()(const QBNMessageIterator& it, QBTNativeConfig& out) const {
    return readAltField(it, out.text1328, element::id1328);
}

int QBTNativeConfig::Writer::operator()(QBNMessageIterator& it, const QBTNativeConfig& in) const {
    return writeAltField(it, in.text1328, element::id1328);
}

int QBTScript::Reader::operator()(const QBNMessageIterator& it, QBTScript& out) const {
    if (readField(it, out.name, element::name) != 0) return -1;
    if (readField(it, out.type, element::type) != 0) return -1;
    readAltField(it, out.text1496, element::id1496);
    readAltField(it, out.text1328, element::id1328);
    return 0;
}

int QBTScript::Writer::operator()(QBNMessageIterator& it, const QBTScript& in) const {
    writeField(it, in.name, element::name);
    writeField(it, in.type, element::type);
    writeAltUnlessEmpty(it, in.text1496, element::id1496);
    writeAltUnlessEmpty(it, in.text1328, element::id1328);
    return 0;
}

int QuotaLimit::Reader::operator()(const QBNMessageIterator& it, QuotaLimit& out) const {
    if (const int status = readField(it, out.number1065, element::id1065)) return status;
    if (const int status = readField(it, out.number1066, element::id1066)) return status;
    return readField(it, out.number1067, element::id1067);
}

int QuotaLimit::Writer::operator()(QBNMessageIterator& it, const QuotaLimit& in) const {
    if (const int status = writeField(it, in.number1065, element::id1065)) return status;
    if (const int status = writeField(it, in.number1066, element::id1066)) return status;
    return writeField(it, in.number1067, element::id1067);
}

int QBTUGIDQuotaLimit::Reader::operator()(const QBNMessageIterator& it,
                                          QBTUGIDQuotaLimit& out) const {
    if (readField(it, out.id, element::id) != 0) return -1;
    if (readField(it, out.limit1231, element::id1231) != 0) return -1;
    return readField(it, out.limit1232, element::id1232);
}

int QBTUGIDQuotaLimit::Writer::operator()(QBNMessageIterator& it,
                                          const QBTUGIDQuotaLimit& in) const {
    if (const int status = writeField(it, in.id, element::id)) return status;
    if (const int status = writeField(it, in.limit1231, element::id1231)) return status;
    return writeField(it, in.limit1232, element::id1232);
}

int QBTUGIDQuotaGracePeriod::Reader::operator()(const QBNMessageIterator& it,
                                                QBTUGIDQuotaGracePeriod& out) const {
    if (const int status = readField(it, out.number1301, element::id1301)) return status;
    return readField(it, out.number1582, element::id1582);
}

int QBTUGIDQuotaGracePeriod::Writer::operator()(QBNMessageIterator& it,
                                                const QBTUGIDQuotaGracePeriod& in) const {
    if (const int status = writeField(it, in.number1301, element::id1301)) return status;
    return writeField(it, in.number1582, element::id1582);
}

int QBTUGIDQuotaInfo::Reader::operator()(const QBNMessageIterator& it,
                                         QBTUGIDQuotaInfo& out) const {
    if (readField(it, out.type, element::type) != 0) return -1;
    setIfRead(out.limits, readItemsIn(it, out.limits.value(), element::limits, element::limit));
    readField(it, out.gracePeriod, element::gracePeriod);
    return 0;
}

int QBTUGIDQuotaInfo::Writer::operator()(QBNMessageIterator& it, const QBTUGIDQuotaInfo& in) const {
    writeField(it, in.type, element::type);
    if (in.limits.isSet()) writeItemsIn(it, in.limits.value(), element::limits, element::limit);
    writeField(it, in.gracePeriod, element::gracePeriod);
    return 0;
}

}  // namespace QBT
