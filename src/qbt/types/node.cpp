#include <qbt/binding/maps.h>
#include <qbt/types/node.h>

namespace QBT {

int QBTVtInfo::Reader::operator()(const QBNMessageIterator& it, QBTVtInfo& out) const {
    readField(it, out.version, element::version);
    readField(it, out.text1278, element::id1278);
    readField(it, out.sveEid, "sve_eid");
    readItems(it, out.strings1323, element::id1323, isRequired);
    return readBase<QBNVtInfo>(it, out);
}

int QBTVtInfo::Writer::operator()(QBNMessageIterator& it, const QBTVtInfo& in) const {
    writeField(it, in.version, element::version);
    writeField(it, in.text1278, element::id1278);
    writeField(it, in.sveEid, "sve_eid");
    writeItems(it, in.strings1323, element::id1323);
    return writeBase<QBNVtInfo>(it, in);
}

int QBTVtSettings::Reader::operator()(const QBNMessageIterator& it, QBTVtSettings& out) const {
    readAltField(it, out.lockDir, "lock_dir");
    readAltField(it, out.templateDir, "template_dir");
    out.configValues.clear();
    readElement(it, out.configValues, makeTextMapReader(), element::current);
    setIfRead(out.offlineServices,
              readItems(it, out.offlineServices.value(), element::offlineService, isRequired));
    readItemsIn(it, out.qoses, "qoses", element::qos);
    return readBase<QBNVtSettings>(it, out);
}

int QBTVtSettings::Writer::operator()(QBNMessageIterator& it, const QBTVtSettings& in) const {
    writeAltField(it, in.lockDir, "lock_dir");
    writeAltField(it, in.templateDir, "template_dir");
    writeElement(it, in.configValues, makeTextMapWriter(), element::current);
    if (in.offlineServices.isSet())
        writeItems(it, in.offlineServices.value(), element::offlineService);
    writeItemsIn(it, in.qoses, "qoses", element::qos);
    return writeBase<QBNVtSettings>(it, in);
}

}  // namespace QBT
