// libcups's PPD calls, which it has deprecated without offering others.
#pragma once

#include <cups/versioning.h>
#undef _CUPS_DEPRECATED_1_6_MSG
#define _CUPS_DEPRECATED_1_6_MSG(message) _CUPS_PUBLIC

#include <cups/ppd.h>
