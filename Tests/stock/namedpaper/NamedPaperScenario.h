// A print job whose steps work the Named Paper dialog.
#pragma once

#include <string>

#include "support/PaperJob.h"

inline const std::string kOpenNamedPaper = "choose QPDE:107 SetupStockLibrary \n";

// Steps for the open dialog.
inline std::string NewPaper(const std::string& name, const std::string& editorSteps = "")
{
    return "click cmd:SnpN \n type QPDE:22060 '" + name + "' \n" + editorSteps + "\n ok \n";
}

inline std::string ChoosePreference(const std::string& command)
{
    return "click cmd:SnpP \n click cmd:" + command + "\n ok \n";
}
