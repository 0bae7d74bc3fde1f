#include "core/DevicePassword.h"

#include "core/SystemConfig.h"

static_assert(kMaxDevicePasswordBytes < kDevicePasswordFieldBytes, "the field ends in a zero");

QByteArray devicePasswordField(const QByteArray& passwordUtf8)
{
    return passwordUtf8.left(kMaxDevicePasswordBytes)
        .leftJustified(kDevicePasswordFieldBytes, '\0');
}
