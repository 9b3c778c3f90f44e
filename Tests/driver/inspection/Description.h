// Controls, windows and tickets as JSON.
#pragma once

#include <QJsonValue>

#include <string>

#include "platform/foundation/CFBase.h"

// `subject` is "window" or names a control. Throws Refusal.
QJsonValue Describe(const std::string& subject);
QJsonValue DescribePropertyList(CFTypeRef value);

// On one line.
std::string AsJSON(const QJsonValue& object);
