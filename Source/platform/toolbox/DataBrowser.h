// The list with columns. It holds only item identifiers and asks its callbacks for everything else.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/CGImage.h"
#include "platform/toolbox/Handles.h"

// Wide enough for an address; 0 is no item.
using DataBrowserItemID = std::uintptr_t;
using DataBrowserPropertyID = FourCharCode;

constexpr OSStatus errDataBrowserPropertyNotSupported = -4979;

struct DataBrowserCell {
    std::string text;
    IconRef icon = nullptr;  // borrowed
};

enum class DataBrowserNotification { SelectionChanged, ItemDoubleClicked };

// Any may be left out. Cells are asked for whenever they are drawn.
struct DataBrowserCallbacks {
    std::function<OSStatus(DataBrowserItemID, DataBrowserPropertyID, DataBrowserCell&)> itemData = {};
    // True when the first item sorts before the second, ascending. Without it, rows stay in the order of adding.
    std::function<bool(DataBrowserItemID, DataBrowserItemID, DataBrowserPropertyID)> itemCompare = {};
    // The selection also changes, and is reported, when code selects or removes rows.
    std::function<void(DataBrowserItemID, DataBrowserNotification)> itemNotification = {};
    std::function<std::string(DataBrowserItemID, DataBrowserPropertyID)> itemHelpContent = {};
};

OSStatus SetDataBrowserCallbacks(ControlRef browser, DataBrowserCallbacks callbacks);

struct DataBrowserColumn {
    DataBrowserPropertyID property = 0;
    std::string title = {};
    SInt32 width = 100;
    SInt32 minimumWidth = 20;
    SInt32 maximumWidth = 2000;
    bool centersTitle = false;
};

// `position` counts from 0; one past the end appends.
OSStatus AddDataBrowserColumn(ControlRef browser, const DataBrowserColumn& column, SInt32 position);
OSStatus RemoveDataBrowserColumn(ControlRef browser, DataBrowserPropertyID property);
// From left to right, with the widths that they have now.
std::vector<DataBrowserColumn> GetDataBrowserColumns(ControlRef browser);
OSStatus SetDataBrowserColumnWidth(ControlRef browser, DataBrowserPropertyID property, SInt32 width);
// Shares the list's width among the columns, as far as their limits and titles allow. Columns that cannot all fit keep
// their widths.
OSStatus AutoSizeDataBrowserColumns(ControlRef browser);

// Ascending. From then on a click on a title sorts by that column.
OSStatus SetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID property);

OSStatus AddDataBrowserItems(ControlRef browser, std::span<const DataBrowserItemID> items);
OSStatus RemoveDataBrowserItems(ControlRef browser, std::span<const DataBrowserItemID> items);
OSStatus RemoveAllDataBrowserItems(ControlRef browser);
// Sorts and draws the rows again after their data has changed.
OSStatus UpdateDataBrowserItems(ControlRef browser);

// Both in the order shown.
std::vector<DataBrowserItemID> GetDataBrowserItems(ControlRef browser);
std::vector<DataBrowserItemID> GetDataBrowserSelectedItems(ControlRef browser);
// Items that have no row are ignored.
OSStatus SetDataBrowserSelectedItems(ControlRef browser, std::span<const DataBrowserItemID> items);

// Scrolls the row to the middle, without selecting it.
OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item);
OSStatus ScrollDataBrowserToTopLeft(ControlRef browser);
