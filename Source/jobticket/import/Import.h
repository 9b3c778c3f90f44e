// Taking the print dialog's settings from job ticket files.
#pragma once

#include <span>
#include <string>

#include "platform/printing/PMSession.h"
#include "services/ticket/Values.h"

constexpr OSStatus kZUMTUnreadableErr = -208;

// Asks for the files; noErr after Cancel.
OSStatus RunModalZUMTImportDialog();

// A later file wins. One that is unreadable is named on standard error and skipped; the others are merged all the same,
// and the answer is kZUMTUnreadableErr.
OSStatus ZUMTImportFiles(std::span<const std::string> paths);

// Replaces the keys of `result` that the file and the device profile give a value; none when the file is unreadable.
OSStatus ZUMTImportFileAtPath(const std::string& path, Dictionary& result);

// Stores each key in the print settings, and has the panels read those again. Does nothing for an empty dictionary.
OSStatus ZUMTImportMergeIntoJobTicket(PMPrintSession session, DictionaryView settings);
