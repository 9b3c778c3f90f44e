// A job's settings as a ZUMT job ticket.
#pragma once

#include <string>

#include "services/ticket/Values.h"

// Always well-formed. Empty when the options under kZUMTOptionsKey are missing or ask for nothing that the job has.
std::string WriteZUMT(DictionaryView settings);
