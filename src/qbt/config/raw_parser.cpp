#include <qbt/config/raw_contexts.h>
#include <qbt/config/raw_parser.h>

namespace QBT {

QBTRawConfigBashParser& QBTRawConfigBashParser::getInstance() {
    static QBTRawConfigBashParser instance;
    return instance;
}

int QBTRawConfigBashParser::getConfig(std::istream& in, Values& values) const {
    RawReadContext context{values};
    return readBashConfig(context, in);
}

int QBTRawConfigBashParser::putConfig(const Values& values, std::ostream& out, std::istream* old,
                                      bool merge) const {
    RawWriteContext context{values};
    return writeBashConfig(context, out, old, merge);
}

}  // namespace QBT
