#pragma once

#include <standin/log_sink.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support {

/// Collects what is logged while it lives. Outside such a scope, an assertion fails the test.
class CapturedLog {
public:
    CapturedLog()
        : m_previous(QBN::setLogSink([this](const std::string& line) { lines.push_back(line); })) {}
    ~CapturedLog() { QBN::setLogSink(m_previous); }
    CapturedLog(const CapturedLog&) = delete;

    int assertions() const {
        int count = 0;
        for (const std::string& line : lines) count += line.starts_with(QBN::assertionPrefix);
        return count;
    }

    std::vector<std::string> lines;

private:
    QBN::LogSink m_previous;
};

/// Expects exactly this many assertions while it lives.
class ExpectedAssertions : CapturedLog {
public:
    explicit ExpectedAssertions(int count) : m_expected(count) {}
    ~ExpectedAssertions() { EXPECT_EQ(assertions(), m_expected) << testing::PrintToString(lines); }

private:
    int m_expected;
};

}  // namespace support
