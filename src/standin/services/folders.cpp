/*
 * Picks the uploads folder, from QBN_UPLOADS_DIR or else under the user's state folder, and has it
 * created on each call.
 */
#include <qbt/platform/services/folders.h>
#include <standin/os/system.h>

namespace QBN {

QBNInstanceFolders::pathSimple QBNInstanceFolders::pathSimple::leaf(const std::string& name) const {
    // An empty path stays empty, rather than becoming one at the root such as /qbn.
    return pathSimple(m_path.empty() ? m_path : m_path + '/' + name);
}

QBNInstanceFolders::pathSimple QBNInstanceFolders::uploads() const {
    std::string path = os::environmentVariable("QBN_UPLOADS_DIR");
    if (path.empty()) path = pathSimple(os::userStateFolder()).leaf("qbn").leaf("uploads");
    os::createFolders(path);
    return pathSimple(path);
}

}  // namespace QBN
