#pragma once

#include <qbt/platform/services/export.h>

#include <string>
#include <utility>

namespace QBN {

/// Where this instance of the agent keeps its files.
class QBN_API QBNInstanceFolders {
public:
    /// A path in UTF-8. It is empty, and so are its leaves, when there is no such place.
    class QBN_API pathSimple {
    public:
        explicit pathSimple(std::string path) : m_path(std::move(path)) {}

        pathSimple leaf(const std::string& name) const;
        operator std::string() const { return m_path; }

    private:
        std::string m_path;
    };

    /// `QBN_UPLOADS_DIR`, or else a folder among the user's own state. Created when missing.
    pathSimple uploads() const;
};

}  // namespace QBN
