// The words of a step, and the controls and items that they name. All of these throw Refusal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/toolbox/Menus.h"

// As a shell splits them: quotes, backslashes and "#".
std::vector<std::string> SplitWords(std::string_view line);

SInt32 NumberIn(const std::string& word);

// "QPDE:102" or "cmd:Qhlp", in the front window, visible controls first.
ControlRef ControlNamed(const std::string& word);
// The other way round, for messages.
std::string NameOf(ControlRef control);

// "@3", "cmd:Stp1", a localisation key or the item's own text. The position counts from 1.
SInt32 ItemNamed(const std::string& word, const std::vector<MenuItem>& items);

// Whether `text` is what one of the bundles shows for `key`.
bool IsTranslation(const std::string& key, const std::string& text);
