#pragma once

#include <standin/log_sink.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

/// What each target defines: one run over one input.
void runTarget(const std::string& input);

inline void require(bool holds) {
    if (!holds) std::abort();
}

inline void requireSame(const std::string& first, const std::string& second) {
    if (first != second) std::cerr << first << "\n--- became ---\n" << second << '\n';
    require(first == second);
}

// NOLINTNEXTLINE(misc-definitions-in-headers): each program includes this header once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QBN::setLogSink(
        [](const std::string& line) { require(!line.starts_with(QBN::assertionPrefix)); });
    runTarget(std::string(data, data + size));
    return 0;
}
