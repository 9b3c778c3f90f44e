/*
 * Keeps the tree of controls with their state, range and value, and turns user actions into
 * events. A control owns its view and perhaps a menu; parent and child hold plain pointers to each
 * other, so embedding and disposing update both ends. Changes to value, range or state finish by
 * telling the view. Events climb from a control through its parents to the window of the root.
 * Methods that run outside handlers first hold a shared pointer to the control, because a handler
 * may dispose of it.
 */
#include "platform/toolbox/core/Control.h"

#include <algorithm>

#include "platform/toolbox/core/Menu.h"
#include "platform/toolbox/core/Window.h"
#include "platform/toolbox/views/View.h"

namespace toolbox {

namespace {

// A clock runs from 0 to 86399, the last second of a day. Kinds under default start with the range
// 0 to 0, so setValue can store nothing but 0 until setRange widens it.
SInt32 FirstMaximum(ControlKind kind)
{
    constexpr SInt32 kSecondsInADay = 24 * 60 * 60;
    switch (kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return 1;
    case ControlKind::LittleArrows:
    case ControlKind::Slider:
        return 100;
    case ControlKind::Clock:
        return kSecondsInADay - 1;
    default:
        return 0;
    }
}

}  // namespace

Control::Control(ControlKind kind) : ownKind(kind), ownMaximum(FirstMaximum(kind))
{
    if (kind == ControlKind::PopupButton || kind == ControlKind::BevelButton)
        ownMenu = Create<Menu>(*this, nullptr);
    ownView = CreateView(*this);
    ownView->showValue();
}

Control::~Control() = default;

void Control::changeKind(ControlKind kind)
{
    // Read before the assignment below destroys the old view. The control must already have a
    // parent; its value and range stay as they were.
    const Rect bounds = ownView->bounds();
    ownKind = kind;
    ownView = CreateView(*this);
    ownView->setBounds(bounds);
    ownView->setParent(ownParent->view().widget());
    showState();
}

Window* Control::window() const
{
    return ownParent ? ownParent->window() : rootOf;
}

bool Control::contains(const Control& other) const
{
    return &other == this || (other.ownParent && contains(*other.ownParent));
}

Control* Control::find(const std::function<bool(Control&)>& test)
{
    if (test(*this))
        return this;
    for (Control* child : ownChildren) {
        if (Control* found = child->find(test))
            return found;
    }
    return nullptr;
}

void Control::embedIn(Control& newParent)
{
    // Leaving first keeps the control out of two child lists at once. Embedding it again in the
    // same parent moves it to the end.
    leaveParent();
    ownParent = &newParent;
    newParent.ownChildren.push_back(this);
    ownView->setParent(newParent.view().widget());
    showState();
    // The value of a radio group is the position of the chosen button, with 0 for none, so three
    // buttons give the range 0 to 3.
    if (newParent.ownKind == ControlKind::RadioGroup)
        newParent.setRange(0, static_cast<SInt32>(newParent.radioButtons().size()));
}

void Control::becomeRootOf(Window& owner)
{
    rootOf = &owner;
    ownView->setParent(owner.widget());
    showState();
}

void Control::leaveParent()
{
    if (ownParent)
        std::erase(ownParent->ownChildren, this);
    ownParent = nullptr;
}

void Control::dispose()
{
    // unregister drops the registry's reference, which may be the last one; this one keeps the
    // control alive until leaveParent is done.
    const auto keep = shared_from_this();
    if (!std::exchange(disposing, true)) {
        disposeInside();
        if (ownMenu)
            ownMenu->dispose();
        unregister();
        ownView->setVisible(false);
        rootOf = nullptr;
    }
    leaveParent();
}

// The children's widgets stay inside this control's, which takes them down with it in one go.
void Control::disposeInside()
{
    // The list is read afresh on each round, since disposing of a child can change it. A child
    // whose disposal is already under way is just detached here.
    while (!ownChildren.empty()) {
        const auto child = std::static_pointer_cast<Control>(ownChildren.back()->shared_from_this());
        ownChildren.pop_back();
        child->ownParent = nullptr;
        if (std::exchange(child->disposing, true))
            continue;
        child->disposeInside();
        if (child->ownMenu)
            child->ownMenu->dispose();
        child->ownView->goWithParent();
        child->unregister();
    }
}

void Control::setState(State state, bool on)
{
    if (std::exchange(states[state], on) != on)
        showState();
}

bool Control::isInState(State state) const
{
    // An enabled button in a disabled group answers false, but its own flag is kept and counts
    // again once the group is enabled.
    return states[state] && (!ownParent || ownParent->isInState(state));
}

void Control::showState()
{
    ownView->setEnabled(states[kEnabled] && states[kActive]);
    ownView->setVisible(states[kVisible]);
}

void Control::setValue(SInt32 value)
{
    // Counted even if the value stays the same, because chooseMenuItem needs to know whether a
    // handler set it at all.
    ++timesValueWasSet;
    ownValue = std::clamp(value, ownMinimum, ownMaximum);
    if (ownKind == ControlKind::RadioGroup) {
        SInt32 position = 0;
        // Positions start at 1: with three buttons the value 2 sets them to 0, 1, 0, and the value
        // 0 turns them all off.
        for (Control* button : radioButtons())
            button->setValue(++position == ownValue);
    }
    ownView->showValue();
}

void Control::setRange(SInt32 minimum, SInt32 maximum)
{
    ownMinimum = minimum;
    ownMaximum = maximum;
    // Clamps the current value into the new range: 7 becomes 5 when the range is now 0 to 5.
    setValue(ownValue);
}

std::vector<Control*> Control::radioButtons() const
{
    std::vector<Control*> buttons = ownChildren;
    std::erase_if(buttons, [](Control* child) { return child->ownKind != ControlKind::RadioButton; });
    return buttons;
}

void Control::click()
{
    if (ownKind != ControlKind::RadioButton || !ownParent || ownParent->ownKind != ControlKind::RadioGroup)
        return sendHitAndCommand(command);

    Control& group = *ownParent;
    const auto buttons = group.radioButtons();
    group.setValue(static_cast<SInt32>(std::ranges::find(buttons, this) - buttons.begin()) + 1);
    // In a group the hit comes from the group, and the button's own command takes precedence over
    // the group's.
    group.sendHitAndCommand(command ? command : group.command);
}

void Control::sendHitAndCommand(FourCharCode commandID)
{
    const auto keep = shared_from_this();
    // The command follows only if nobody handled the hit; any other status, even an error, ends it
    // here.
    if (send({.type = kEventControlHit, .control = ref()}) == eventNotHandledErr && commandID)
        send({.type = kEventCommandProcess, .control = ref(), .command = {commandID}});
}

void Control::track(ControlPartCode part)
{
    const auto keep = shared_from_this();
    if (const ControlAction current = action)
        current(ref(), part);
    click();
}

void Control::chooseMenuItem(Menu& source, MenuItemIndex item)
{
    const auto keep = shared_from_this();
    const SInt32 oldValue = ownValue;
    if (ownKind == ControlKind::PopupButton && &source == ownMenu.get())
        setValue(item);

    // Taken after the new item is set, so that a later difference can only come from the command's
    // handlers. With value 2 and item 5 chosen, a handled command puts 2 back unless a handler has
    // set the value itself.
    const UInt32 timesBeforeCommand = timesValueWasSet;
    if (source.sendCommand(item) == eventNotHandledErr)
        click();
    else if (timesValueWasSet == timesBeforeCommand)
        setValue(oldValue);
}

void Control::menuChanged()
{
    // An empty menu gives the range 0 to 0, one with three items 1 to 3.
    const SInt32 count = ownMenu->count();
    setRange(std::min(count, 1), count);
}

OSStatus Control::handleAfterHandlers(const Event& event)
{
    return ownView->handleEvent(event);
}

Object* Control::nextTarget() const
{
    return ownParent ? static_cast<Object*>(ownParent) : rootOf;
}

}  // namespace toolbox
