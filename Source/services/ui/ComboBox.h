// Combo boxes that offer a few presets and then what the user typed in earlier dialogs.
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/CFCharacterSet.h"
#include "platform/toolbox/Events.h"
#include "services/settings/SettingMap.h"
#include "services/ticket/Values.h"

enum OComboBoxKind : SInt32 { kOComboBoxNumber = 1, kOComboBoxText };

constexpr OSStatus kOComboBoxEmptyErr = 1000;

struct _OComboBoxOptions {
    OComboBoxKind kind = kOComboBoxText;
    CFBundleRef bundle = nullptr;
    SettingMap presets = {};
    std::string historyKey = {};        // empty: no history
    SInt32 maximumHistoryEntries = 10;  // 0: unlimited
    SInt32 minimumLength = 0;
    SInt32 maximumLength = 255;
    Ref<CFCharacterSetRef> allowedCharacters = {};  // NULL: any
    SInt32 minimumValue = 0;                        // of a number
    SInt32 maximumValue = 0;
};

OSStatus OComboBoxInitializeWithMapAndHistory(ControlRef box, const _OComboBoxOptions* options);
// A preset or a number as a CFNumber, any other text as a CFString.
OSStatus OComboBoxCopyValue(ControlRef box, Ref<CFTypeRef>* value);
OSStatus OComboBoxSetValue(ControlRef box, CFTypeRef value);
// With `save`, a new text enters the history; ioErr when that could not be written.
OSStatus OComboBoxFinalize(ControlRef box, bool save);

// A focus handler for a box of numbers: it brings the text into range without waiting for the value to be read.
OSStatus _OComboBoxEventHandler(const Event& event);

// How a dialog uses such a box: it is finalised, without saving, when this goes.
class HistoryComboBox {
public:
    HistoryComboBox(ControlRef box, const _OComboBoxOptions& options);
    HistoryComboBox(const HistoryComboBox&) = delete;
    HistoryComboBox& operator=(const HistoryComboBox&) = delete;
    ~HistoryComboBox();

    ControlRef control() const { return box; }

    // Nothing when the box is empty or shows a preset.
    std::optional<std::string> text() const;
    std::optional<SInt32> preset() const;

    // A text, or the ticket value of a preset.
    void setValue(const Value& value) const;

    // After OK, and after the value has been read: the box is of no use afterwards. False when the text is not in the
    // stored history, for the file could not be written.
    bool saveHistory();

private:
    ControlRef box;
};

// The presets of a box that names a job: the one that stands for the document's own name.
constexpr SInt32 kUseJobNamePreset = 'Qujn';
inline constexpr _SettingMap JobNameMap[] = {{"UseJobName", kUseJobNamePreset}};
