// Alerts, which run until they are answered, and the beep.
#pragma once

#include <string_view>

enum class AlertLevel { Note, Caution, Stop };

enum class AlertResponse {
    Default,
    Alternate,
    Cancel,  // Escape or the close box
};

// An empty `alternateTitle` leaves that button out.
AlertResponse CFUserNotificationDisplayAlert(AlertLevel level, std::string_view header, std::string_view message,
                                             std::string_view defaultTitle, std::string_view alternateTitle);

// With the one button "OK". The message may be empty.
void CFUserNotificationDisplayNotice(AlertLevel level, std::string_view header, std::string_view message);

void SysBeep();
