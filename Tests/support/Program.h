// Running other programs.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

constexpr char kPrintDialog[] = ORVEL_BINARY_DIR "/bin/print-dialog";
constexpr char kDialogDriver[] = ORVEL_BINARY_DIR "/bin/dialog-driver";

struct Outcome {
    int status = -1;  // 128 and up for a signal
    std::string out;
    std::string err;
};

// Runs to its end, in US English and without a display, unless `environment` ("NAME=value") says otherwise. A
// sanitizer's report fails the test.
Outcome RunProgram(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});

// A server that runs until this goes, or until the test dies.
class BackgroundProgram {
public:
    explicit BackgroundProgram(std::vector<std::string> command);
    BackgroundProgram(const BackgroundProgram&) = delete;
    ~BackgroundProgram();

private:
    pid_t child;
};
