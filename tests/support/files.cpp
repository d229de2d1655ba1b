/*
 * Gives tests a temporary folder of their own and reads and writes whole files as plain bytes.
 */
#include <support/files.h>

#include <fstream>
#include <random>
#include <sstream>

namespace support {

TempFolder::TempFolder() {
    std::random_device random;
    // create_directory returns false if the folder exists, and then another random name is tried,
    // so two objects never share a folder.
    do {
        m_path = std::filesystem::temp_directory_path() / ("qbt-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(m_path));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the program.
    std::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    // A file that cannot be opened reads as an empty string.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace support
