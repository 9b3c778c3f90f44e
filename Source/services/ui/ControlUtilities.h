// Small things that many panels and dialogs do to their controls.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/toolbox/Controls.h"

void SetControlsEnabled(std::initializer_list<ControlRef> controls, bool enabled);

void TranslateView(ControlRef view, SInt32 dx, SInt32 dy);

// The edges that stay where they are. With neither of a pair, the middle does.
enum Anchor : UInt32 { kAnchorLeft = 1, kAnchorRight = 2, kAnchorTop = 4, kAnchorBottom = 8 };

// Gives the control its best size. It also moves by each shift that is given, and adds its own growth to that shift,
// so that one shift can be passed along a row or a column.
OSStatus SetControlBestRect(ControlRef control, UInt32 anchors, SInt32* horizontalShift = nullptr,
                            SInt32* verticalShift = nullptr);

constexpr SInt16 kSummaryFontSize = 9;

// Turns a pane into a read-only scrolling text, and fills it.
OSStatus SetupTextViewControl(ControlRef pane, SInt16 fontSize);
OSStatus UpdateSummaryTextView(ControlRef view, std::string_view text);

// Shows the pane of the chosen tab, and hides, disables and deactivates the others.
void UpdateTabControl(ControlRef tabs, std::span<const ControlRef> panes);
// The same for the controls with these ID numbers and the tabs' signature; `item` counts from 1.
void selectItemOfTabControl(ControlRef tabs, SInt32 item, std::span<const SInt32> paneIDs);
// Activates, shows and enables a pane, or the opposite.
void SetPaneShown(ControlRef pane, bool shown);
