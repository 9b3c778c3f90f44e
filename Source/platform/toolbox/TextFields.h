// What only fields have: edit texts, combo boxes and search fields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/toolbox/Handles.h"

std::string GetControlSelectedText(ControlRef field);

// A field that is read-only can still be scrolled, selected and copied from.
OSStatus SetControlReadOnly(ControlRef field, bool readOnly);

OSStatus HIComboBoxAppendTextItem(ControlRef comboBox, std::string_view text);
std::vector<std::string> HIComboBoxGetItems(ControlRef comboBox);

// Turns a user pane into a scrolling text of several lines. It keeps its handle, ID and bounds, and from then on
// behaves as a MultilineText.
OSStatus YASTControlAttachToExistingControl(ControlRef pane);
