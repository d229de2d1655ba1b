/*
 * Derives a template's cache key from its package and first eid, and reads and writes the template
 * as message fields. The key is written too, but computed afresh after reading.
 */
#include <qbt/cache/template_object.h>

namespace QBT {

std::string QBTTemplateObject::getStringID() const {
    std::string id = package.name + '.' + package.architecture + '.' + package.version + '.';
    // The dot before the platform stays when the family is left out: `deb`, `x64`, `1` and `linux`
    // give `deb.x64.1..linux`.
    if (!package.osTemplate) id += package.os.family.get();
    id += '.' + package.os.platform.get();
    if (!eids.empty()) id += '.' + eids.begin()->toString();
    return id;
}

void QBTTemplateObject::getID(cache::Key& key) const { key = getStringID(); }

int QBTTemplateObject::Reader::operator()(const QBNMessageIterator& it,
                                          QBTTemplateObject& out) const {
    readField(it, out.eids, element::eids);
    return readField(it, out.package, element::package);
}

int QBTTemplateObject::Writer::operator()(QBNMessageIterator& it,
                                          const QBTTemplateObject& in) const {
    writeField(it, in.getStringID(), element::id);
    writeField(it, in.eids, element::eids);
    return writeField(it, in.package, element::package);
}

}  // namespace QBT
