#include <qbt/platform/services/folders.h>
#include <standin/os/system.h>

namespace QBN {

QBNInstanceFolders::pathSimple QBNInstanceFolders::pathSimple::leaf(const std::string& name) const {
    return pathSimple(m_path.empty() ? m_path : m_path + '/' + name);
}

QBNInstanceFolders::pathSimple QBNInstanceFolders::uploads() const {
    std::string path = os::environmentVariable("QBN_UPLOADS_DIR");
    if (path.empty()) path = pathSimple(os::userStateFolder()).leaf("qbn").leaf("uploads");

    // Each folder on the way, then the folder itself.
    for (std::size_t end = 0; end != path.npos;) {
        end = path.find('/', end + 1);
        os::createFolder(path.substr(0, end));
    }
    return pathSimple(path);
}

}  // namespace QBN
