/*
 * Finds the extension bundles and the sample PPD relative to the running executable, two levels
 * above the target of its link.
 */
#include "host/Installation.h"

#include <filesystem>

namespace {

// The folder that holds bin/.
std::filesystem::path Prefix()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

}  // namespace

std::string BundlePath(const KnownExtension& extension)
{
    return Prefix() / "plugins" / extension.bundle;
}

std::string SamplePrinterPath()
{
    return Prefix() / "share/SamplePrinter.ppd";
}
