/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace support {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "lan-lounge-XXXXXX";
    // mkdtemp replaces the six X's inside the string itself, so name holds the real path
    // afterwards.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::Read(const std::string& name) const {
    std::ifstream file(_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void TemporaryFolder::Write(const std::string& name, const std::string& text) const {
    std::ofstream(_path / name, std::ios::binary) << text;
}

} // namespace support
