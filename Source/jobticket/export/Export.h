// Saving the print dialog's settings as a job ticket file.
#pragma once

#include <string>

#include "platform/Types.h"

// Asks for the file; noErr after Cancel.
OSStatus RunModalZUMTExportDialog();

// Has the panels write the ticket first. The file is its owner's only. A failure is shown in an alert, and leaves an
// earlier file as it was.
OSStatus ZUMTExportToFileAtPath(const std::string& path);
