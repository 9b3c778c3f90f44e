// The background task, and the waits that it can be called back from.
#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

// Its destructor tells the task to stop, and waits until it has.
using MPTask = std::jthread;

// False when the task was told to stop.
bool MPDelay(std::chrono::milliseconds duration, std::stop_token stop);

// The numeric addresses of a host, best first. None when it is unknown, or when the task was told to stop.
std::vector<std::string> LookUpHost(const std::string& name, std::stop_token stop);
