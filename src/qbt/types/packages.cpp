/*
 * Moves package and template records between memory and message elements, each through a Reader
 * and Writer pair. A record with a base hands that part to the base's own pair, so a change to
 * QBTTemplate also reaches QBTPackage. Readers return nonzero when a required element fails and
 * keep what they had already stored; an element whose result is ignored is optional. Reading a
 * QBTPackageQXTemplate also derives its architecture from its technologies.
 */
#include <qbt/binding/maps.h>
#include <qbt/types/packages.h>

#include <algorithm>
#include <string_view>

namespace QBT {
namespace {

// The order here does not affect the choice: the search walks the technologies and asks of each
// whether it is in this table.
constexpr std::string_view architectureList[] = {"ia64", "x86", "x86_64"};

/// Sorts the list, and returns the first architecture in it.
std::string archFromTechnologies(std::vector<std::string>& technologies) {
    std::ranges::sort(technologies);
    // The list is sorted by now, so the first match is also the smallest: {"x86_64", "x86"}
    // becomes {"x86", "x86_64"} and gives "x86".
    const auto found = std::ranges::find_first_of(technologies, architectureList);
    return found == technologies.end() ? "" : *found;
}

}  // namespace

void QBTPackageQXTemplate::setTechnologyList(const std::vector<std::string>& list) {
    technologies = list;
    // An empty list leaves `architecture` as it was. A list with no known architecture, such as
    // {"other"}, clears it.
    if (!technologies.empty()) architecture = archFromTechnologies(technologies);
}

int QBTPackageQXTemplate::Reader::operator()(const QBNMessageIterator& it,
                                             QBTPackageQXTemplate& out) const {
    if (readBase<QBNPackage>(it, out) != 0) return -1;
    readField(it, out.osTemplate, element::osTemplate);
    readField(it, out.flag1499, element::id1499);
    readField(it, out.upToDate, "uptodate");
    readAltField(it, out.path, element::path);
    // Read into a local list so that setTechnologyList sorts it and derives the architecture. This
    // has to follow the base read, because `architecture` belongs to the base and the derived
    // value must win.
    std::vector<std::string> list;
    readItems(it, list, "technology");
    out.setTechnologyList(list);
    return 0;
}

int QBTPackageQXTemplate::Writer::operator()(QBNMessageIterator& it,
                                             const QBTPackageQXTemplate& in) const {
    writeBase<QBNPackage>(it, in);
    writeField(it, in.osTemplate, element::osTemplate);
    writeField(it, in.flag1499, element::id1499);
    writeField(it, in.upToDate, "uptodate");
    writeAltUnlessEmpty(it, in.path, element::path);
    // Written in the order held. Code that fills `technologies` directly can send an unsorted
    // list; the Reader sorts it again.
    writeItems(it, in.technologies, "technology");
    return 0;
}

int QBTPackageQXTemplateStd::Reader::operator()(const QBNMessageIterator& it,
                                                QBTPackageQXTemplateStd& out) const {
    if (readBase<QBTPackageQXTemplate>(it, out) != 0) return -1;
    readField(it, out.flag1498, element::id1498);
    return 0;
}

int QBTPackageQXTemplateStd::Writer::operator()(QBNMessageIterator& it,
                                                const QBTPackageQXTemplateStd& in) const {
    writeBase<QBTPackageQXTemplate>(it, in);
    writeField(it, in.flag1498, element::id1498);
    return 0;
}

// The first five elements are required, and the first that fails ends the read with the earlier
// ones stored. Only text1632 may be missing.
int QBTProblemReportData::Reader::operator()(const QBNMessageIterator& it,
                                             QBTProblemReportData& out) const {
    if (readAltField(it, out.name, element::name) != 0) return -1;
    if (readAltField(it, out.text1315, element::id1315) != 0) return -1;
    if (readAltField(it, out.text1099, element::id1099) != 0) return -1;
    if (readAltField(it, out.text1347, element::id1347) != 0) return -1;
    if (readAltField(it, out.text1813, element::id1813) != 0) return -1;
    readAltField(it, out.text1632, element::id1632);
    return 0;
}

int QBTProblemReportData::Writer::operator()(QBNMessageIterator& it,
                                             const QBTProblemReportData& in) const {
    writeAltField(it, in.name, element::name);
    writeAltField(it, in.text1315, element::id1315);
    writeAltField(it, in.text1099, element::id1099);
    writeAltField(it, in.text1347, element::id1347);
    writeAltField(it, in.text1813, element::id1813);
    writeAltField(it, in.text1632, element::id1632);
    return 0;
}

int QBTPackage::Reader::operator()(const QBNMessageIterator& it, QBTPackage& out) const {
    readItems(it, out.strings1511, element::id1511);
    readField(it, out.flag1118, element::id1118);
    // The result is that of the QBTTemplate part, which depends on the name alone. A package
    // without a name therefore fails, while the two elements above may be missing.
    return readBase<QBTTemplate>(it, out);
}

int QBTPackage::Writer::operator()(QBNMessageIterator& it, const QBTPackage& in) const {
    writeItems(it, in.strings1511, element::id1511);
    writeField(it, in.flag1118, element::id1118);
    return writeBase<QBTTemplate>(it, in);
}

int QBTPackageVersion::Reader::operator()(const QBNMessageIterator& it,
                                          QBTPackageVersion& out) const {
    // A lenient reader still tries both elements and only ignores a failure.
    if (readField(it, out.text1497, element::id1497) != 0 && !lenient) return -1;
    if (readField(it, out.flag1498, element::id1498) != 0 && !lenient) return -1;
    readField(it, out.flag1499, element::id1499);
    readItemsIn(it, out.packages, element::packages, element::package);
    return 0;
}

int QBTPackageVersion::Writer::operator()(QBNMessageIterator& it,
                                          const QBTPackageVersion& in) const {
    // Only text1497 can be left out. A message written that way needs a lenient Reader, since a
    // strict one fails on the missing element.
    if (!skipEmpty || !in.text1497.empty()) writeField(it, in.text1497, element::id1497);
    writeField(it, in.flag1498, element::id1498);
    writeField(it, in.flag1499, element::id1499);
    // An empty list still puts an empty `packages` element into the message.
    if (in.packages.empty()) {
        it.addEmptyChild(element::packages);
    } else {
        writeItemsIn(it, in.packages, element::packages, element::package);
    }
    return 0;
}

int QBTTemplateConfigInfo::Reader::operator()(const QBNMessageIterator& it,
                                              QBTTemplateConfigInfo& out) const {
    // One element serves twice: it is read here as the map key and by QBTPackage::Reader as the
    // package's own name, so the two agree after a read.
    const auto packageName = makeElementReader(QBNValueReader(), element::name, isRequired);
    const auto packageReader =
        makeKeyedMapReader(element::package, isRequired, packageName, QBTPackage::Reader());

    // Called directly to pass the lenient setting, which is needed because the Writer below leaves
    // out an empty text1497.
    if (QBTPackageVersion::Reader(/*isLenient=*/true)(it, out) != 0) return -1;
    if (readField(it, out.name, element::name) != 0) return -1;
    if (readField(it, out.text1501, element::id1501) != 0) return -1;
    readElement(it, out.keyValues, makeTextMapReader(), element::keyValues);
    // This is the map, which hides the base's vector of the same name. It has an element of its
    // own, so both can travel in one message.
    if (readElement(it, out.packages, packageReader, element::current) != 0) return -1;
    readField(it, out.text1496, element::id1496);
    readField(it, out.text1846, element::id1846);
    readField(it, out.text2005, element::id2005);
    readItems(it, out.technologies, "technology");
    return 0;
}

int QBTTemplateConfigInfo::Writer::operator()(QBNMessageIterator& it,
                                              const QBTTemplateConfigInfo& in) const {
    // The key is skipped because QBTPackage::Writer already writes the name. Keep each key equal
    // to its package's name: a package named "b" stored under "a" comes back under "b".
    const auto packageWriter =
        makeKeyedMapWriter(element::package, QBNSkipWriter(), QBTPackage::Writer());

    writeTyped(it, in, QBTPackageVersion::Writer(/*skipsEmpty=*/true));
    writeField(it, in.name, element::name);
    writeField(it, in.text1501, element::id1501);
    writeElement(it, in.keyValues, makeTextMapWriter(), element::keyValues);
    writeElement(it, in.packages, packageWriter, element::current);
    writeUnlessEmpty(it, in.text1496, element::id1496);
    writeUnlessEmpty(it, in.text1846, element::id1846);
    writeUnlessEmpty(it, in.text2005, element::id2005);
    writeItems(it, in.technologies, "technology");
    return 0;
}

int QBTPackageInfo::Reader::operator()(const QBNMessageIterator& it, QBTPackageInfo& out) const {
    if (readField(it, out.name, element::name) != 0) return -1;
    if (readField(it, out.text1496, element::id1496) != 0) return -1;
    if (readField(it, out.type, element::type) != 0) return -1;
    return readItems(it, out.versions, element::version);
}

int QBTPackageInfo::Writer::operator()(QBNMessageIterator& it, const QBTPackageInfo& in) const {
    writeField(it, in.name, element::name);
    writeField(it, in.text1496, element::id1496);
    writeField(it, in.type, element::type);
    return writeItems(it, in.versions, element::version);
}

}  // namespace QBT
