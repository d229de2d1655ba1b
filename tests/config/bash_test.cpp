/*
 * Writes awkward values as a shell file, lets bash source it, and checks that each comes back
 * unchanged, with no command run and no other variable set.
 */
#include <qbt/config/raw_parser.h>

#include <support/files.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace QBT;

TEST(Bash, ReadsHostileValuesWithoutRunningAnything) {
    const char* const hostile[] = {
        "$(touch pwned)",         "`touch pwned`",        R"("; touch pwned; ")",
        R"(\"; touch pwned #)",   R"-(\$(touch pwned))-", R"(\\`touch pwned`)",
        "${X:=$(touch pwned)}",   "${X[$(touch pwned)]}", "$[X[$(touch pwned)]]",
        "$((X[$(touch pwned)]))", R"(" FORGED="1)",       "'; touch pwned; '",
        R"(ends in \)",
    };
    const support::TempFolder folder;
    for (const std::string value : hostile) {
        std::ofstream file(folder / "conf");
        // The second entry matters for a value ending in a backslash: if that escaped the closing
        // quote, the string would end at B=" and the touch behind it would run.
        ASSERT_EQ(QBTRawConfigBashParser::getInstance().putConfig(
                      {{"a", value}, {"b", "; touch pwned"}}, file, nullptr, false),
                  0);

        const std::string command =
            "cd '" + folder / "" + R"(' && bash -ec '. ./conf; printf %s "$A|$FORGED"' >out 2>&1)";
        EXPECT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(support::readFile(folder / "out"), value + "|");
        EXPECT_FALSE(std::filesystem::remove(folder / "pwned")) << value;
    }
}
