// A folder of a test's own, removed with all that is in it.
#pragma once

#include <string>
#include <string_view>

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return root; }
    std::string path(std::string_view name) const;

    // Makes the folders on the way, and answers the file's path.
    std::string write(std::string_view name, std::string_view contents) const;
    // Empty when there is no such file.
    std::string read(std::string_view name) const;

private:
    std::string root;
};
