// Private to the layer: what the views of all buttons share.
#pragma once

#include <QAbstractButton>

#include "platform/toolbox/views/View.h"

namespace toolbox {

class ButtonView : public ViewOf<QAbstractButton> {
public:
    ButtonView(Control& owner, QAbstractButton* button);

    QString text() const override { return title; }
    void setText(const QString& text) override;
    // Push, bevel and help buttons; check boxes and radio buttons leave Return to the default button.
    bool press() override;

protected:
    // After a click, before the hit.
    virtual void takeValue() {}

private:
    QString title;
};

}  // namespace toolbox
