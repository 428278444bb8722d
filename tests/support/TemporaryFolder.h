#pragma once

#include <filesystem>
#include <string>

namespace support {

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    bool Has(const std::string& name) const { return std::filesystem::exists(_path / name); }
    /// Empty for a missing file.
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path _path;
};

} // namespace support
