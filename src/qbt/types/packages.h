#pragma once

#include <qbt/platform/records/package.h>
#include <qbt/types/small_records.h>

#include <boost/shared_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace QBT {

/// A package that is an OS or application template.
struct QBT_API QBTPackageQXTemplate : QBNPackage {
    bool osTemplate = false;
    bool flag1499 = false;
    std::string path;
    bool upToDate = false;
    /// For the record's holder. It does not travel.
    std::vector<boost::shared_ptr<QBNPackage>> linkedObjects;
    std::vector<std::string> technologies;

    const std::vector<std::string>& getTechnologyList() const { return technologies; }

    /// Stores the list sorted. Unless it is empty, `architecture` becomes the first of "ia64",
    /// "x86" and "x86_64" that is in it, or empty.
    void setTechnologyList(const std::vector<std::string>& list);

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTPackageQXTemplate& out) const;
    };
    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "package_qxtemplateType"; }
        int operator()(QBNMessageIterator& it, const QBTPackageQXTemplate& in) const;
    };
};

struct QBT_API QBTPackageQXTemplateStd : QBTPackageQXTemplate {
    bool flag1498 = true;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTPackageQXTemplateStd& out) const;
    };
    struct QBT_API Writer : TypesWriter {
        static const char* getStrTypeID() { return "package_std_qxtemplateType"; }
        int operator()(QBNMessageIterator& it, const QBTPackageQXTemplateStd& in) const;
    };
};

struct QBT_API QBTProblemReportData {
    std::string name;
    std::string text1315;
    std::string text1099;
    std::string text1347;
    std::string text1813;
    QBNOptionalProperty<std::string> text1632;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTProblemReportData& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTProblemReportData& in) const;
    };
};

struct QBT_API QBTPackage : QBTTemplate {
    bool flag1118 = false;
    std::vector<std::string> strings1511;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTPackage& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTPackage& in) const;
    };
};

struct QBT_API QBTPackageVersion {
    std::string text1497;
    bool flag1498 = false;
    bool flag1499 = false;
    std::vector<QBTTemplate> packages;
    /// For the record's holder. It does not travel.
    std::string auxText;

    struct QBT_API Reader {
        /// Whether `text1497` and `flag1498` may be missing.
        bool lenient;

        Reader(bool isLenient = false) : lenient(isLenient) {}
        int operator()(const QBNMessageIterator& it, QBTPackageVersion& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        /// Whether an empty `text1497` is left out.
        bool skipEmpty;

        Writer(bool skipsEmpty = false) : skipEmpty(skipsEmpty) {}
        int operator()(QBNMessageIterator& it, const QBTPackageVersion& in) const;
    };
};

/// How a template is put together.
struct QBT_API QBTTemplateConfigInfo : QBTPackageVersion {
    std::string name;
    std::string text1496;
    std::string text1501;
    std::map<std::string, std::string> keyValues;
    /// By name; a message must hold at least one. The base's list of the same name travels too.
    std::map<std::string, QBTPackage> packages;
    std::string text1846;
    std::string text2005;
    std::vector<std::string> technologies;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTTemplateConfigInfo& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTTemplateConfigInfo& in) const;
    };
};

/// A package with all its versions.
struct QBT_API QBTPackageInfo {
    std::string name;
    std::string text1496;
    std::string type;
    std::vector<QBTPackageVersion> versions;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTPackageInfo& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTPackageInfo& in) const;
    };
};

}  // namespace QBT
