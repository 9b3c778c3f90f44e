// Private to the layer: a control's state and its place in the tree. What it looks like is its view's business.
#pragma once

#include <map>
#include <variant>

#include "platform/toolbox/Controls.h"
#include "platform/toolbox/core/Object.h"

namespace toolbox {

class Menu;
class View;
class Window;

class Control final : public Object {
public:
    static constexpr OSStatus kInvalidStatus = controlHandleInvalidErr;

    explicit Control(ControlKind kind);
    ~Control() override;

    ControlRef ref() const { return static_cast<ControlRef>(handle()); }
    ControlKind kind() const { return ownKind; }
    View& view() const { return *ownView; }
    // Gives a control without children another view.
    void changeKind(ControlKind kind);

    Control* parent() const { return ownParent; }
    const std::vector<Control*>& children() const { return ownChildren; }
    Window* window() const;
    bool contains(const Control& other) const;
    // The first that satisfies `test`, in tab order, among this control and those inside it.
    Control* find(const std::function<bool(Control&)>& test);

    void embedIn(Control& newParent);
    void becomeRootOf(Window& owner);
    // With all that is inside it. Only its own widget is hidden and taken down; those inside go with it.
    void dispose();

    enum State { kVisible, kEnabled, kActive, kStateCount };
    void setState(State state, bool on);
    bool isInState(State state) const;
    bool takesInput() const { return isInState(kVisible) && isInState(kEnabled) && isInState(kActive); }

    SInt32 value() const { return ownValue; }
    SInt32 minimum() const { return ownMinimum; }
    SInt32 maximum() const { return ownMaximum; }
    void setValue(SInt32 value);
    void setRange(SInt32 minimum, SInt32 maximum);

    // What the user did.
    void click();
    void track(ControlPartCode part);
    void chooseMenuItem(Menu& source, MenuItemIndex item);

    Menu* menu() const { return ownMenu.get(); }
    void menuChanged();

    ControlID id;
    FourCharCode command = 0;
    SInt32 increment = 1;
    ControlAction action;
    CGContextRef drawingContext = nullptr;
    std::map<std::pair<FourCharCode, FourCharCode>, std::variant<SInt32, std::string, void*>> properties;

private:
    OSStatus handleAfterHandlers(const Event& event) override;
    Object* nextTarget() const override;

    void leaveParent();
    void disposeInside();
    void showState();
    void sendHitAndCommand(FourCharCode commandID);
    std::vector<Control*> radioButtons() const;

    ControlKind ownKind;
    Control* ownParent = nullptr;
    Window* rootOf = nullptr;
    std::vector<Control*> ownChildren;
    bool states[kStateCount] = {true, true, true};
    bool disposing = false;
    SInt32 ownValue = 0;
    SInt32 ownMinimum = 0;
    SInt32 ownMaximum;
    UInt32 timesValueWasSet = 0;
    std::shared_ptr<Menu> ownMenu;
    std::unique_ptr<View> ownView;
};

}  // namespace toolbox
