// What a person can do to the front window. Each throws Refusal when a person could not.
//
// An event that opens a dialog returns only after later steps have closed it, when any widget may be gone.
#pragma once

#include <string>
#include <vector>

#include "platform/toolbox/Controls.h"

class QWidget;

// The widget of a control that takes input and, if any kinds are given, is of one of them.
QWidget& Reach(ControlRef control, std::initializer_list<ControlKind> kinds = {});

void Click(ControlRef control);
void ClickOK();
void ClickCancel();
void ClickArrow(ControlRef arrows, bool up);
void Slide(ControlRef slider, SInt32 value);
void Resize(SInt32 width, SInt32 height);
// Cancels what is in front, and ends its modal loop where there is no way to cancel. Never refuses.
void CancelFrontWindow();

// Both replace the field's text.
void Type(ControlRef field, const std::string& text);
void Paste(ControlRef field, const std::string& text);
void ClearSearch(ControlRef field);
void PressNamedKey(const std::string& name);

// `path` names an item and, before it, the submenus that lead to it.
void Choose(ControlRef control, const std::vector<std::string>& path);

// Rows count from 1.
void SelectRows(ControlRef list, const std::vector<SInt32>& rows);
void DoubleClickRow(ControlRef list, SInt32 row);
void ClickColumnTitle(ControlRef list, const std::string& column);
