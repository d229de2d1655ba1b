#include <qbt/binding/fields.h>
#include <qbt/types/statistics.h>

namespace QBT {

// Misspelt on the wire; peers depend on it.
constexpr auto diskInodesName = "diks_inodes";

int QBTQuotaInfo::Reader::operator()(const QBNMessageIterator& it, QBTQuotaInfo& out) const {
    if (readField(it, out.number1065, element::id1065) != 0) return -1;
    if (readField(it, out.number1066, element::id1066) != 0) return -1;
    if (readField(it, out.number1067, element::id1067) != 0) return -1;
    if (readField(it, out.number1004, element::id1004) != 0) return -1;
    if (readField(it, out.expire, "expire") != 0) return -1;
    return 0;
}

int QBTQuotaInfo::Writer::operator()(QBNMessageIterator& it, const QBTQuotaInfo& in) const {
    writeField(it, in.number1065, element::id1065);
    writeField(it, in.number1066, element::id1066);
    writeField(it, in.number1067, element::id1067);
    writeField(it, in.number1004, element::id1004);
    writeField(it, in.expire, "expire");
    return 0;
}

int QBTQuotaStats::Reader::operator()(const QBNMessageIterator& it, QBTQuotaStats& out) const {
    if (readField(it, out.diskSpace, "disk_space") != 0) return -1;
    if (readField(it, out.diskInodes, diskInodesName) != 0) return -1;
    if (readField(it, out.quota1579, element::id1579) != 0) return -1;
    return 0;
}

int QBTQuotaStats::Writer::operator()(QBNMessageIterator& it, const QBTQuotaStats& in) const {
    writeField(it, in.diskSpace, "disk_space");
    writeField(it, in.diskInodes, diskInodesName);
    writeField(it, in.quota1579, element::id1579);
    return 0;
}

int QBTUbc::Reader::operator()(const QBNMessageIterator& it, QBTUbc& out) const {
    if (readField(it, out.id, element::id) != 0) return -1;
    if (readField(it, out.number1065, element::id1065) != 0) return -1;
    return 0;
}

int QBTUbc::Writer::operator()(QBNMessageIterator& it, const QBTUbc& in) const {
    writeField(it, in.id, element::id);
    writeField(it, in.number1065, element::id1065);
    return 0;
}

int QBTVeCPULoad::Reader::operator()(const QBNMessageIterator& it, QBTVeCPULoad& out) const {
    if (readBase<QBNCPULoad>(it, out) != 0) return -1;
    if (readField(it, out.number1586, element::id1586) != 0) return -1;
    return 0;
}

int QBTVeCPULoad::Writer::operator()(QBNMessageIterator& it, const QBTVeCPULoad& in) const {
    writeBase<QBNCPULoad>(it, in);
    writeField(it, in.number1586, element::id1586);
    return 0;
}

}  // namespace QBT
