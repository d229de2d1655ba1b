/*
 * Holds the options of a clone and the findings about a node before its migration, as plain data
 * with nested Readers and Writers. The clone options and the node notes extend platform records,
 * and their writers supply a type name. Excluded paths and warnings are items inside the notes,
 * and their writers have no type name.
 */
#pragma once

#include <qbt/platform/records/family_roots.h>
#include <qbt/types/env_config.h>

#include <boost/shared_ptr.hpp>

#include <set>
#include <string>
#include <vector>

// The parameters of migrating and cloning environments.
namespace QBT {

struct QBT_API QBTMigratorCloneOptions : QBNMigratorCloneOptions {
    /// Always set after a read.
    QBNOptionalProperty<bool> flag1857;
    /// Shared by copies of the record. Never null after a read.
    boost::shared_ptr<QBTEnvConfig> config;
    // A set, so a repeated id is kept once and the ids are held in ascending order.
    std::set<int> veids;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTMigratorCloneOptions& out) const;
    };
    struct QBT_API Writer : RelocatorWriter {
        static const char* getStrTypeID() { return "clone_optionsType"; }
        int operator()(QBNMessageIterator& it, const QBTMigratorCloneOptions& in) const;
    };
};

struct QBT_API QBTExcludePath {
    std::string path;
    QBNOptionalProperty<bool> flag1818;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTExcludePath& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTExcludePath& in) const;
    };
};

struct QBT_API QBTCalculateHWNodeWarning {
    int number1405 = 0;
    std::string text1224;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTCalculateHWNodeWarning& out) const;
    };
    struct QBT_API Writer : QBNWriterBase {
        int operator()(QBNMessageIterator& it, const QBTCalculateHWNodeWarning& in) const;
    };
};

/// What was found out about a hardware node before its migration.
struct QBT_API QBTCalculateHWNodeNotes : QBNCalculateHWNodeNotes {
    std::vector<QBTCalculateHWNodeWarning> warnings;
    // Travels before `warnings`, although it is declared after it.
    std::vector<QBTExcludePath> excludePaths;

    struct QBT_API Reader {
        int operator()(const QBNMessageIterator& it, QBTCalculateHWNodeNotes& out) const;
    };
    struct QBT_API Writer : RelocatorWriter {
        static const char* getStrTypeID() { return "hw_notesType"; }
        int operator()(QBNMessageIterator& it, const QBTCalculateHWNodeNotes& in) const;
    };
};

// Adds no data to its base, and declares no Reader or Writer of its own.
struct QBT_API QBTV2VMigrateOptions : QBNV2VMigrateOptions {};

}  // namespace QBT
