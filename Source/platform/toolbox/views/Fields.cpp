// Edit texts, combo boxes and search fields.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include "platform/toolbox/TextFields.h"
#include "platform/toolbox/views/FieldView.h"

namespace toolbox {

namespace {

class LineView : public FieldView {
public:
    LineView(Control& owner, QWidget* widget, QLineEdit* line) : FieldView(owner, widget), line(*line)
    {
        if (owner.kind() == ControlKind::PasswordText)
            line->setEchoMode(QLineEdit::Password);
    }
    explicit LineView(Control& owner, QLineEdit* line = new QLineEdit) : LineView(owner, line, line) {}

    QString text() const override { return line.text(); }
    void setText(const QString& text) override { line.setText(text); }
    QString selectedText() const override { return line.selectedText(); }
    bool isReadOnly() const override { return line.isReadOnly(); }
    void setReadOnly(bool readOnly) override { line.setReadOnly(readOnly); }

    void takeFocus() override
    {
        FieldView::takeFocus();
        line.selectAll();
    }

protected:
    QLineEdit& line;

private:
    void replaceSelection(const QString& text) override { line.insert(text); }
    void setAlignment(Qt::Alignment horizontal) override { line.setAlignment(horizontal | Qt::AlignVCenter); }
};

class SearchView final : public LineView {
public:
    explicit SearchView(Control& owner) : LineView(owner)
    {
        const QIcon icon = line.style()->standardIcon(QStyle::SP_LineEditClearButton);
        whenUser(line.addAction(icon, QLineEdit::TrailingPosition), &QAction::triggered, [this] {
            if (control.sendToSelf({.type = kEventSearchFieldCancelClicked, .control = control.ref()}) != noErr)
                line.clear();
        });
    }
};

// Editable, with no completer. setEditable would make the list's popup and a completer at once, which costs more than
// the rest of a pane: the popup is made when it first opens, and the line edit comes with a completer that is switched
// off at once, so that the box makes none of its own.
class EditableBox final : public QComboBox {
public:
    EditableBox()
    {
        auto* edit = new QLineEdit;
        edit->setPalette(palette());
        edit->setCompleter(new QCompleter(edit));
        setLineEdit(edit);
        setCompleter(nullptr);
    }

private:
    void showPopup() override
    {
        // What setEditable does for the list of an editable box in a style whose list pops up over the box.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &option, this))
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QComboBox::showPopup();
    }
};

class ComboView final : public LineView {
public:
    explicit ComboView(Control& owner, QComboBox* box = NewEditableBox())
        : LineView(owner, box, box->lineEdit()), box(*box)
    {
        watch(&line);
        whenUser(box, &QComboBox::activated,
                 [this] { control.sendToSelf({.type = kEventComboBoxListItemSelected, .control = control.ref()}); });
    }

    void append(const QString& item)
    {
        // Qt would show the first item that a box gets.
        const QString typed = text();
        box.addItem(item);
        box.setCurrentIndex(-1);
        setText(typed);
    }

    std::vector<std::string> items() const
    {
        std::vector<std::string> texts;
        for (int index = 0; index < box.count(); ++index)
            texts.push_back(box.itemText(index).toStdString());
        return texts;
    }

private:
    static QComboBox* NewEditableBox()
    {
        auto* box = new EditableBox;
        box->setInsertPolicy(QComboBox::NoInsert);
        // Or else leaving the box would replace its text by an item that differs only in case.
        box->setDuplicatesEnabled(true);
        return box;
    }

    QComboBox& box;
};

// The style draws the frame of a text of several lines the same with the focus and without; this one takes the
// frame of a field of one line, which shows the focus.
class MultilineEdit final : public QPlainTextEdit {
    bool event(QEvent* event) override
    {
        const bool handled = QPlainTextEdit::event(event);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        else if (event->type() == QEvent::Paint && hasFocus())
            paintFocusFrame();
        return handled;
    }

    // Only the frame shows: the viewport lies over the rest.
    void paintFocusFrame()
    {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.lineWidth = frameWidth();
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
    }
};

class MultilineView final : public FieldView {
public:
    explicit MultilineView(Control& owner, QPlainTextEdit* edit = new MultilineEdit)
        : FieldView(owner, edit), edit(*edit)
    {
        watch(edit->viewport());
        edit->setTabChangesFocus(true);
    }

    // The raw text keeps no-break spaces, which toPlainText would not.
    QString text() const override { return WithLineFeeds(edit.document()->toRawText()); }
    void setText(const QString& text) override { edit.setPlainText(text); }
    QString selectedText() const override { return WithLineFeeds(edit.textCursor().selectedText()); }
    bool isReadOnly() const override { return edit.isReadOnly(); }
    // A text that is only to be read, such as a summary, takes no keys, and so no focus: Tab passes it by.
    void setReadOnly(bool readOnly) override
    {
        edit.setReadOnly(readOnly);
        edit.setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    }

private:
    static QString WithLineFeeds(QString text) { return text.replace(QChar::ParagraphSeparator, '\n'); }

    void replaceSelection(const QString& text) override
    {
        edit.insertPlainText(text);
        edit.ensureCursorVisible();
    }

    QPlainTextEdit& edit;
};

}  // namespace

std::unique_ptr<View> CreateFieldView(Control& control)
{
    switch (control.kind()) {
    case ControlKind::MultilineText:
        return std::make_unique<MultilineView>(control);
    case ControlKind::ComboBox:
        return std::make_unique<ComboView>(control);
    case ControlKind::SearchField:
        return std::make_unique<SearchView>(control);
    default:
        return std::make_unique<LineView>(control);
    }
}

}  // namespace toolbox

using namespace toolbox;

std::string GetControlSelectedText(ControlRef field)
{
    return AskView<FieldView>(field, &FieldView::selectedText).toStdString();
}

OSStatus SetControlReadOnly(ControlRef field, bool readOnly)
{
    return WithView<FieldView>(field, [&](FieldView& view) { view.setReadOnly(readOnly); });
}

OSStatus HIComboBoxAppendTextItem(ControlRef comboBox, std::string_view text)
{
    return WithView<ComboView>(comboBox, [&](ComboView& view) { view.append(ToQString(text)); });
}

std::vector<std::string> HIComboBoxGetItems(ControlRef comboBox)
{
    return AskView<ComboView>(comboBox, &ComboView::items);
}

OSStatus YASTControlAttachToExistingControl(ControlRef pane)
{
    return With<Control>(pane, [](Control& self) {
        if (self.kind() == ControlKind::UserPane && self.parent() && self.children().empty())
            self.changeKind(ControlKind::MultilineText);
        return self.kind() == ControlKind::MultilineText ? noErr : paramErr;
    });
}
