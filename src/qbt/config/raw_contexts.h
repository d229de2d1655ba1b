#pragma once

#include <qbt/config/line_loops.h>

#include <map>
#include <string>

// The line loops' contexts over a plain map. The node's file builds on them.
namespace QBT {

struct RawReadContext {
    std::map<std::string, std::string>& values;

    int setValueByKey(const std::string& key, const char* value) const {
        values.try_emplace(key, value);
        return 0;
    }
};

struct RawWriteContext {
    const std::map<std::string, std::string>& values;
    std::map<std::string, std::string>::const_iterator position = values.begin();

    int getValueByKey(const std::string& key, std::string& text) const {
        const auto found = values.find(key);
        if (found == values.end()) return keyStatus::unknownKey;
        text = found->second;
        return 0;
    }

    int nextKey(std::string& key) {
        if (position == values.end()) return -1;
        key = position++->first;
        return 0;
    }
};

}  // namespace QBT
