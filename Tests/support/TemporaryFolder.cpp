/*
 * Makes a uniquely named folder under the system's temporary path, and reads and writes files by
 * names relative to it.
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/system/Files.h"

TemporaryFolder::TemporaryFolder() : root(std::filesystem::temp_directory_path() / "orvel-test-XXXXXX")
{
    // mkdtemp replaces the X's inside `root` itself, which then holds the real path.
    if (!mkdtemp(root.data()))
        throw std::system_error(errno, std::generic_category(), root);
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::string TemporaryFolder::path(std::string_view name) const
{
    return std::filesystem::path(root) / name;
}

std::string TemporaryFolder::write(std::string_view name, std::string_view contents) const
{
    const std::filesystem::path file = path(name);
    std::filesystem::create_directories(file.parent_path());
    // The flush brings out a failed write here, while it can still be thrown.
    if (!(std::ofstream(file, std::ios::binary) << contents << std::flush))
        throw std::system_error(errno, std::generic_category(), file);
    return file;
}

std::string TemporaryFolder::read(std::string_view name) const
{
    return ReadFile(path(name)).value_or("");
}
