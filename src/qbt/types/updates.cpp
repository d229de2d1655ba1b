#include <qbt/types/updates.h>

namespace QBT {

FamilyRegistry<QBTUpdate>& QBTUpdate::familyRegistry() { return moduleRegistry<QBTUpdate>(); }

int QBTUpdate::Reader::operator()(const QBNMessageIterator& it, QBTUpdate& out) const {
    readField(it, out.id, element::id);
    readAltField(it, out.name, element::name);
    readAltField(it, out.text1496, element::id1496);
    readField(it, out.number1024, element::id1024);
    out.flag1274 = hasChild(it, element::id1274);
    readField(it, out.version, element::version);
    readField(it, out.installedVersion, "installed_version");
    readAltField(it, out.number1023, element::id1023);
    return 0;
}

int QBTUpdate::Writer::operator()(QBNMessageIterator& it, const QBTUpdate& in) const {
    writeField(it, in.id, element::id);
    writeAltField(it, in.name, element::name);
    writeAltField(it, in.text1496, element::id1496);
    writeField(it, in.number1024, element::id1024);
    writeFlag(it, in.flag1274, element::id1274);
    writeField(it, in.version, element::version);
    writeField(it, in.installedVersion, "installed_version");
    writeAltField(it, in.number1023, element::id1023);
    return 0;
}

int QBTSystemUpdate::Reader::operator()(const QBNMessageIterator& it, QBTSystemUpdate& out) const {
    if (readBase<QBTUpdate>(it, out) != 0) return -1;
    out.kind = systemUpdateKind::none;
    if (readEnumField(it, out.kind, element::type, systemUpdateKindNames, isOptional) != 0)
        return -1;
    readField(it, out.text1264, element::id1264);
    return 0;
}

int QBTSystemUpdate::Writer::operator()(QBNMessageIterator& it, const QBTSystemUpdate& in) const {
    if (writeBase<QBTUpdate>(it, in) != 0) return -1;
    if (writeEnumUnlessZero(it, in.kind, element::type, systemUpdateKindNames) != 0) return -1;
    writeField(it, in.text1264, element::id1264);
    return 0;
}

int QBTWindowsSystemUpdate::Reader::operator()(const QBNMessageIterator& it,
                                               QBTWindowsSystemUpdate& out) const {
    if (readBase<QBTSystemUpdate>(it, out) != 0) return -1;
    readField(it, out.product, "product");
    return 0;
}

int QBTWindowsSystemUpdate::Writer::operator()(QBNMessageIterator& it,
                                               const QBTWindowsSystemUpdate& in) const {
    if (writeBase<QBTSystemUpdate>(it, in) != 0) return -1;
    writeField(it, in.product, "product");
    return 0;
}

int QBTDXRUpdate::Reader::operator()(const QBNMessageIterator& it, QBTDXRUpdate& out) const {
    if (readBase<QBTUpdate>(it, out) != 0) return -1;
    readField(it, out.text1264, element::id1264);
    return 0;
}

int QBTDXRUpdate::Writer::operator()(QBNMessageIterator& it, const QBTDXRUpdate& in) const {
    if (writeBase<QBTUpdate>(it, in) != 0) return -1;
    writeField(it, in.text1264, element::id1264);
    return 0;
}

int QBTTemplateUpdate::Reader::operator()(const QBNMessageIterator& it,
                                          QBTTemplateUpdate& out) const {
    if (readBase<QBTUpdate>(it, out) != 0) return -1;
    const auto reader = makeFactoryListReader("app_template", isOptional, /*allowDefault=*/true);
    readElement(it, out.appTemplates, reader, element::current);
    return 0;
}

int QBTTemplateUpdate::Writer::operator()(QBNMessageIterator& it,
                                          const QBTTemplateUpdate& in) const {
    if (writeBase<QBTUpdate>(it, in) != 0) return -1;
    writeElement(it, in.appTemplates, makeFactoryListWriter("app_template"), element::current);
    return 0;
}

int QBTAppTemplateUpdate::Writer::operator()(QBNMessageIterator& it,
                                             const QBTAppTemplateUpdate& in) const {
    return writeBase<QBTUpdate>(it, in);
}

int QBTOsTemplateUpdate::Writer::operator()(QBNMessageIterator& it,
                                            const QBTOsTemplateUpdate& in) const {
    return writeBase<QBTTemplateUpdate>(it, in);
}

int QBTJxTemplateUpdate::Writer::operator()(QBNMessageIterator& it,
                                            const QBTJxTemplateUpdate& in) const {
    return writeBase<QBTTemplateUpdate>(it, in);
}

}  // namespace QBT
