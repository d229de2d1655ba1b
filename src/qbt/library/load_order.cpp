// Every object that the library builds when it is loaded, in the order of their construction.
// They are destroyed in reverse when it is unloaded. They stand in one file because the order
// between files is up to the linker.

#include <qbt/library/functionality.h>

namespace QBT {

const std::string EMPTY_STRING;
const std::string FAMILY_NAME = "korbalin";

}  // namespace QBT
