#pragma once

#include <qbt/binding/type_registry.h>
#include <qbt/platform/records/base_writer.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace QBN {

struct QBN_API QBNIPAddress {
    std::string address;
    std::string mask;

    QBNIPAddress() = default;
    QBNIPAddress(std::string addressText, std::string maskText)
        : address(std::move(addressText)), mask(std::move(maskText)) {}

    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNIPAddress& out) const;
    };
    struct QBN_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBNIPAddress& in) const;
    };
};

struct QBN_API QBNNetDevice {
    std::string ifname;
    std::vector<QBNIPAddress> addresses;
    std::string network;
    bool dhcp = false;
    std::uint32_t deviceData = 0;

    virtual ~QBNNetDevice() = default;
    static FamilyRegistry<QBNNetDevice>& familyRegistry();
};

struct QBN_API QBNNetNIC : QBNNetDevice {
    std::string mac;

    struct QBN_API Reader {
        int operator()(const QBNMessageIterator& it, QBNNetNIC& out) const;
    };
    struct QBN_API Writer : QBNBaseRecordWriter<typeId::netNic> {
        int operator()(QBNMessageIterator& it, const QBNNetNIC& in) const;
    };
};

}  // namespace QBN
