/*
 * Makes UUID objects from Qt's generator, from text or from bytes, and holds each as bytes in RFC
 * 4122 order, from which its text is put together on request.
 */
#include "platform/foundation/CFUUID.h"

#include <QUuid>

#include <algorithm>

#include "platform/foundation/core/Holder.h"

namespace {

using UUID = Holder<CFTypeID::UUID, CFUUIDBytes>;

CFUUIDRef Create(const QUuid& uuid)
{
    CFUUIDBytes bytes;
    std::ranges::copy(uuid.toRfc4122(), bytes.begin());
    return new UUID(bytes);
}

}  // namespace

CFUUIDRef CFUUIDCreate()
{
    return Create(QUuid::createUuid());
}

CFUUIDRef CFUUIDCreateFromString(std::string_view text)
{
    const QByteArray given = QByteArray(text.data(), std::ssize(text)).toLower();
    const QUuid uuid = QUuid::fromString(QLatin1String(given));
    // Writing the UUID out again and comparing refuses text that Qt cannot read or reads more
    // freely, such as one in braces. Qt writes small letters, hence the lowering above.
    return uuid.toByteArray(QUuid::WithoutBraces) == given ? Create(uuid) : nullptr;
}

CFUUIDRef CFUUIDCreateFromUUIDBytes(CFUUIDBytes bytes)
{
    return new UUID(bytes);
}

CFUUIDBytes CFUUIDGetUUIDBytes(CFUUIDRef uuid)
{
    return UUID::Of(uuid);
}

std::string CFUUIDGetString(CFUUIDRef uuid)
{
    return uuid ? QUuid::fromRfc4122(UUID::Of(uuid)).toByteArray(QUuid::WithoutBraces).toUpper().toStdString() : "";
}
