/*
 * Runs the tests with a log sink that turns each logged assertion into a test failure.
 */
#include <standin/log_sink.h>

#include <gmock/gmock.h>

#include <iostream>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    QBN::setLogSink([](const std::string& line) {
        if (line.starts_with(QBN::assertionPrefix)) ADD_FAILURE() << line;
        std::cerr << line << '\n';
    });
    return RUN_ALL_TESTS();
}
