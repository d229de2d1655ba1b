/*
 * Reads and writes the relocation records, first passing the part that belongs to a platform type
 * to that type's own pair. Only those base parts can fail a read or a write; the results for a
 * record's own elements are ignored, so missing ones are accepted. The node notes nest lists of
 * warnings and excluded paths, whose pairs are also here.
 */
#include <qbt/types/relocation.h>

#include <boost/make_shared.hpp>

namespace QBT {

int QBTMigratorCloneOptions::Reader::operator()(const QBNMessageIterator& it,
                                                QBTMigratorCloneOptions& out) const {
    if (readBase<QBNMigratorCloneOptions>(it, out) != 0) return -1;
    out.flag1857 = hasChild(it, element::id1857);
    // A config that is already there is filled in place, so other holders of the same pointer see
    // the new values.
    if (!out.config) out.config = boost::make_shared<QBTEnvConfig>();
    readField(it, *out.config, element::config);
    readItems(it, out.veids, element::veid);
    return 0;
}

int QBTMigratorCloneOptions::Writer::operator()(QBNMessageIterator& it,
                                                const QBTMigratorCloneOptions& in) const {
    if (writeBase<QBNMigratorCloneOptions>(it, in) != 0) return -1;
    // isSet() is asked first so that the value of an unset flag is not fetched. Unset and false
    // both leave the element out, and both come back as false.
    writeFlag(it, in.flag1857.isSet() && in.flag1857.get(), element::id1857);
    // A null config is left out, and the Reader then supplies a fresh object instead of null.
    if (in.config) writeField(it, *in.config, element::config);
    writeItems(it, in.veids, element::veid);
    return 0;
}

int QBTExcludePath::Reader::operator()(const QBNMessageIterator& it, QBTExcludePath& out) const {
    readAltField(it, out.path, element::path);
    readField(it, out.flag1818, element::id1818);
    return 0;
}

int QBTExcludePath::Writer::operator()(QBNMessageIterator& it, const QBTExcludePath& in) const {
    writeAltField(it, in.path, element::path);
    writeField(it, in.flag1818, element::id1818);
    return 0;
}

int QBTCalculateHWNodeWarning::Reader::operator()(const QBNMessageIterator& it,
                                                  QBTCalculateHWNodeWarning& out) const {
    readField(it, out.text1224, element::id1224);
    readField(it, out.number1405, element::id1405);
    return 0;
}

int QBTCalculateHWNodeWarning::Writer::operator()(QBNMessageIterator& it,
                                                  const QBTCalculateHWNodeWarning& in) const {
    writeField(it, in.text1224, element::id1224);
    writeField(it, in.number1405, element::id1405);
    return 0;
}

int QBTCalculateHWNodeNotes::Reader::operator()(const QBNMessageIterator& it,
                                                QBTCalculateHWNodeNotes& out) const {
    if (readBase<QBNCalculateHWNodeNotes>(it, out) != 0) return -1;
    readItems(it, out.excludePaths, element::excludePath);
    readItems(it, out.warnings, element::warning);
    return 0;
}

int QBTCalculateHWNodeNotes::Writer::operator()(QBNMessageIterator& it,
                                                const QBTCalculateHWNodeNotes& in) const {
    if (writeBase<QBNCalculateHWNodeNotes>(it, in) != 0) return -1;
    writeItems(it, in.excludePaths, element::excludePath);
    writeItems(it, in.warnings, element::warning);
    return 0;
}

}  // namespace QBT
