#include <qbt/binding/lists.h>
#include <qbt/types/update_settings.h>

namespace QBT {

int QBTUpdateConnectionSettings::Reader::operator()(const QBNMessageIterator& it,
                                                    QBTUpdateConnectionSettings& out) const {
    readField(it, out.text1012, element::id1012);
    readAltField(it, out.text1025, element::id1025);
    readAltField(it, out.text1032, element::id1032);
    return 0;
}

int QBTUpdateConnectionSettings::Writer::operator()(QBNMessageIterator& it,
                                                    const QBTUpdateConnectionSettings& in) const {
    if (writeField(it, in.text1012, element::id1012) != 0) return -1;
    if (writeAltField(it, in.text1025, element::id1025) != 0) return -1;
    if (writeAltField(it, in.text1032, element::id1032) != 0) return -1;
    return 0;
}

int QBTUpdateProxySettings::Reader::operator()(const QBNMessageIterator& it,
                                               QBTUpdateProxySettings& out) const {
    if (readEnumField(it, out.proxyType, element::type, proxyTypeNames, isOptional) != 0) return -1;
    return readBase<QBTUpdateConnectionSettings>(it, out);
}

int QBTUpdateProxySettings::Writer::operator()(QBNMessageIterator& it,
                                               const QBTUpdateProxySettings& in) const {
    if (writeEnumUnlessZero(it, in.proxyType, element::type, proxyTypeNames) != 0) return -1;
    return writeBase<QBTUpdateConnectionSettings>(it, in);
}

int QBTUpdateConnection::Reader::operator()(const QBNMessageIterator& it,
                                            QBTUpdateConnection& out) const {
    if (readBase<QBTUpdateConnectionSettings>(it, out) != 0) return -1;
    readField(it, out.proxy, element::proxy);
    readAltField(it, out.text1795, element::id1795);
    readAltField(it, out.text1101, element::id1101);
    return 0;
}

int QBTUpdateConnection::Writer::operator()(QBNMessageIterator& it,
                                            const QBTUpdateConnection& in) const {
    writeBase<QBTUpdateConnectionSettings>(it, in);
    writeField(it, in.proxy, element::proxy);
    writeAltField(it, in.text1795, element::id1795);
    writeAltField(it, in.text1101, element::id1101);
    return 0;
}

int QBTUpdateInstallSource::Reader::operator()(const QBNMessageIterator& it,
                                               QBTUpdateInstallSource& out) const {
    if (readAltField(it, out.text1018, element::value) != 0) return -1;
    readAltField(it, out.standard, "standard");
    return 0;
}

int QBTUpdateInstallSource::Writer::operator()(QBNMessageIterator& it,
                                               const QBTUpdateInstallSource& in) const {
    writeAltField(it, in.text1018, element::value);
    writeAltField(it, in.standard, "standard");
    return 0;
}

int QBTUpdateProduct::Reader::operator()(const QBNMessageIterator& it,
                                         QBTUpdateProduct& out) const {
    if (readField(it, out.id, element::id) != 0) return -1;
    if (readField(it, out.name, element::name) != 0) return -1;
    if (readEnumField(it, out.downloadMode, element::downloadMode, downloadModeNames, isRequired) !=
        0)
        return -1;
    readField(it, out.installSource, element::installSource);
    readAltField(it, out.text1338, element::id1338);
    return 0;
}

int QBTUpdateProduct::Writer::operator()(QBNMessageIterator& it, const QBTUpdateProduct& in) const {
    writeField(it, in.id, element::id);
    writeField(it, in.name, element::name);
    writeEnumField(it, in.downloadMode, element::downloadMode, downloadModeNames);
    writeField(it, in.installSource, element::installSource);
    writeAltField(it, in.text1338, element::id1338);
    return 0;
}

int QBTUpdateServiceSettings::Reader::operator()(const QBNMessageIterator& it,
                                                 QBTUpdateServiceSettings& out) const {
    out.autoReboot = hasChild(it, "autoreboot");
    if (!hasChild(it, "check_period")) out.checkPeriod = 0;
    if (readEnumField(it, out.checkPeriod, "check_period", weekdayNames, isOptional) != 0)
        return -1;
    if (readField(it, out.number1992, element::id1992) != 0) return -1;
    out.flag1705 = hasChild(it, element::id1705);
    return 0;
}

int QBTUpdateServiceSettings::Writer::operator()(QBNMessageIterator& it,
                                                 const QBTUpdateServiceSettings& in) const {
    writeFlag(it, in.autoReboot, "autoreboot");
    if (writeEnumUnlessZero(it, in.checkPeriod, "check_period", weekdayNames) != 0) return -1;
    writeField(it, in.number1992, element::id1992);
    writeFlag(it, in.flag1705, element::id1705);
    return 0;
}

int QBTUpdateConfig::Reader::operator()(const QBNMessageIterator& it, QBTUpdateConfig& out) const {
    readField(it, out.connection, "connection");
    readItems(it, out.products, "product");
    readField(it, out.serviceSettings, element::serviceSettings);
    return 0;
}

int QBTUpdateConfig::Writer::operator()(QBNMessageIterator& it, const QBTUpdateConfig& in) const {
    if (writeField(it, in.connection, "connection") != 0) return -1;
    writeItems(it, in.products, "product");
    if (writeField(it, in.serviceSettings, element::serviceSettings) != 0) return -1;
    return 0;
}

}  // namespace QBT
