#include <qbt/types/statistics.h>

#include <support/records.h>

using namespace QBT;
using namespace support;

namespace {

template <class Record>
void expectAllRequired(const Record& record, const std::string& xml) {
    expectWireForm(record, xml, childNames(xml));
}

TEST(Statistics, WireForms) {
    const auto quota = [](int expire) { return QBTQuotaInfo{-1, 5'000'000'000, 3, 4, expire}; };
    const std::string figures =
        "<e1065>-1</e1065><e1066>5000000000</e1066><e1067>3</e1067><e1004>4</e1004>";
    expectAllRequired(quota(5), "<r>" + figures + "<expire>5</expire></r>");
    expectAllRequired(QBTQuotaStats{quota(1), quota(2), quota(3)},
                      "<r><disk_space>" + figures + "<expire>1</expire></disk_space><diks_inodes>" +
                          figures + "<expire>2</expire></diks_inodes><e1579>" + figures +
                          "<expire>3</expire></e1579></r>");
    expectAllRequired(QBTUbc{"files", 7}, "<r><id>files</id><e1065>7</e1065></r>");
    expectAllRequired(QBTVeCPULoad{{1, 2, 3}, 4},
                      "<r><user>1</user><system>2</system><idle>3</idle><e1586>4</e1586></r>");
}

}  // namespace
