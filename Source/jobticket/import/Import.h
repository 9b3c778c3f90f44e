// Taking the print dialog's settings from job ticket files.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "jobticket/import/ZUMTFile.h"
#include "platform/printing/PMSession.h"
#include "services/ticket/Values.h"

constexpr OSStatus kZUMTUnreadableErr = -208;

struct SkippedJobTicket {
    std::string path;
    ZUMTFileProblem problem;
};

// Asks for the files; noErr after Cancel. Once the files are read, one alert names those that were skipped.
OSStatus RunModalZUMTImportDialog();

// A later file wins. One that is unreadable is named on standard error, added to `skipped` and left out; the others are
// merged all the same, and the answer is kZUMTUnreadableErr.
OSStatus ZUMTImportFiles(std::span<const std::string> paths, std::vector<SkippedJobTicket>* skipped = nullptr);

// Replaces the keys of `result` that the file and the device profile give a value; none when the file is unreadable,
// and then `problem` says why.
OSStatus ZUMTImportFileAtPath(const std::string& path, Dictionary& result, ZUMTFileProblem* problem = nullptr);

// Stores each key in the print settings, and has the panels read those again. Does nothing for an empty dictionary.
OSStatus ZUMTImportMergeIntoJobTicket(PMPrintSession session, DictionaryView settings);
