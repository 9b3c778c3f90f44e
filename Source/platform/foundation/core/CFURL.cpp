/*
 * Holds a URL as the text it was given, without parsing it, and turns file system paths into file
 * URLs and back.
 */
#include "platform/foundation/CFURL.h"

#include <QByteArray>

#include "platform/foundation/core/Holder.h"

using URL = Holder<CFTypeID::URL, std::string>;

constexpr std::string_view kFileScheme = "file://";

CFURLRef CFURLCreateWithString(std::string_view string)
{
    return new URL(std::string(string));
}

CFURLRef CFURLCreateWithFileSystemPath(std::string_view path)
{
    return new URL(std::string(kFileScheme) +
                   QByteArray(path.data(), std::ssize(path)).toPercentEncoding("/").toStdString());
}

std::string_view CFURLGetString(CFURLRef url)
{
    return URL::Of(url);
}

std::string CFURLGetFileSystemPath(CFURLRef url)
{
    const std::string& string = URL::Of(url);
    // A URL of another scheme has no path, and neither has NULL.
    if (!string.starts_with(kFileScheme))
        return {};
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(string.substr(kFileScheme.size()))).toStdString();
}
