// The data browser.
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>
#include <list>
#include <unordered_set>

#include "platform/graphics/QtGraphics.h"
#include "platform/toolbox/DataBrowser.h"
#include "platform/toolbox/views/View.h"

namespace toolbox {

namespace {

using Items = std::vector<DataBrowserItemID>;
using ItemSet = std::unordered_set<DataBrowserItemID>;

class ListModel final : public QAbstractTableModel {
public:
    explicit ListModel(QObject* owner) : QAbstractTableModel(owner) {}

    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endResetModel;

    // A valid parent is a row, and rows have no children, which keeps the tree view a flat list.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : std::ssize(items); }
    int columnCount(const QModelIndex&) const override { return std::ssize(columns); }

    // Nothing is cached: the callbacks are asked at each request for a text, an icon or a help
    // tag, so a reset of the model is enough to show changed data. The index must be valid, as its
    // row and column are used directly to look up the item and the property.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const DataBrowserItemID item = items[index.row()];
        const DataBrowserPropertyID property = columns[index.column()].property;
        if (role == Qt::ToolTipRole && callbacks.itemHelpContent) {
            const QString tag = ToQString(callbacks.itemHelpContent(item, property));
            // The qt tag makes this rich text, which Qt wraps in the tool tip, and the escaping
            // keeps an angle bracket literal. An empty tag stays empty, so no tool tip appears.
            return tag.isEmpty() ? tag : "<qt>" + tag.toHtmlEscaped();
        }

        DataBrowserCell cell;
        const bool isContent = role == Qt::DisplayRole || role == Qt::DecorationRole;
        if (!isContent || !callbacks.itemData || callbacks.itemData(item, property, cell) != noErr)
            return {};
        if (role == Qt::DisplayRole)
            return ToQString(cell.text);
        return cell.icon ? QVariant(ToQImage(cell.icon)) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        if (section < 0 || section >= std::ssize(columns))
            return {};
        if (role == Qt::DisplayRole)
            return ToQString(columns[section].title);
        if (role == Qt::TextAlignmentRole && columns[section].centersTitle)
            return int{Qt::AlignCenter};
        return {};
    }

    Items items;
    std::vector<DataBrowserColumn> columns;
    DataBrowserCallbacks callbacks;
};

class RoomyRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        constexpr int kRowHeight = 20;
        return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, kRowHeight});
    }
};

// Return belongs to the default button. A list shows its focus on its current row; one without rows has none, so it
// draws a ring inside its frame instead. The arrow keys move the selection along with the current row: Qt would leave
// the row that has the ring unselected where the ring cannot move on, as in a list of one row.
class ListWidget final : public QTreeView {
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            return event->ignore();
        // This and the next value are noted before QTreeView handles the key and changes the
        // selection. With Control held the current row may move without the selection, so such
        // keys are left out.
        const bool movesSelection = MovesRow(*event) && !(event->modifiers() & Qt::ControlModifier);
        const bool nothingSelected = !selectionModel()->hasSelection();
        if (movesSelection && nothingSelected && currentIndex().isValid() &&
            (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
            // The first arrow selects the row that the ring is on.
            selectCurrentRow(QItemSelectionModel::ClearAndSelect);
            return event->accept();
        }
        QTreeView::keyPressEvent(event);
        // Where Qt left the current row unselected, it is selected now: with Shift in addition to
        // the rows already selected, otherwise in their place.
        if (movesSelection && currentIndex().isValid() && !selectionModel()->isSelected(currentIndex()))
            selectCurrentRow(event->modifiers() & Qt::ShiftModifier ? QItemSelectionModel::Select
                                                                    : QItemSelectionModel::ClearAndSelect);
    }

    static bool MovesRow(const QKeyEvent& event)
    {
        switch (event.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
        }
    }

    void selectCurrentRow(QItemSelectionModel::SelectionFlag how)
    {
        selectionModel()->setCurrentIndex(currentIndex(), how | QItemSelectionModel::Rows);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QTreeView::focusInEvent(event);
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QTreeView::focusOutEvent(event);
        viewport()->update();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QTreeView::paintEvent(event);
        if (!hasFocus() || (model() && model()->rowCount(rootIndex()) > 0))
            return;
        QPainter painter(viewport());
        DrawFocusRing(painter, palette(), QRectF(viewport()->rect()).adjusted(1, 1, -1, -1), 2);
    }
};

class ListView final : public ViewOf<ListWidget> {
public:
    explicit ListView(Control& owner) : ViewOf(owner)
    {
        // This comes before the connections below, because setModel gives the widget a new
        // selection model.
        shown.setModel(&model);
        shown.setItemDelegate(new RoomyRows(&shown));
        shown.setRootIsDecorated(false);
        shown.setUniformRowHeights(true);
        shown.setAlternatingRowColors(true);
        shown.setAllColumnsShowFocus(true);
        // Cells hold plain text for the most part: shaping it would cost more than drawing it, at every repaint.
        QFont cells = shown.font();
        cells.setStyleStrategy(QFont::PreferNoShaping);
        shown.setFont(cells);
        shown.setSelectionMode(QAbstractItemView::ExtendedSelection);
        header().setSectionsMovable(false);
        header().setMinimumSectionSize(DataBrowserColumn().minimumWidth);

        whenUser(shown.selectionModel(), &QItemSelectionModel::selectionChanged,
                 [this] { notify(0, DataBrowserNotification::SelectionChanged); });
        whenUser(&shown, &QTreeView::doubleClicked, [this] {
            if (const QModelIndex row = shown.currentIndex(); row.isValid())
                notify(model.items[row.row()], DataBrowserNotification::ItemDoubleClicked);
        });
        whenUser(&header(), &QHeaderView::sortIndicatorChanged, [this] { sortAsIndicated(); });
        connect(&header(), &QHeaderView::sectionResized, this, [this](int section, int, int width) {
            // A width dragged by the user is stored and brought within the column's limits. While
            // changing is set, the resize is the view's own doing and not to be stored.
            if (!changing && section < std::ssize(model.columns))
                setWidth(section, width);
        });
    }

    // The model goes with the widget, later than the callbacks, which are the owner's.
    ~ListView() override { model.callbacks = {}; }

    // Every change goes through here, which sorts again and keeps the selection and the widths.
    template <class Edit>
    void change(Edit edit)
    {
        // The selection is kept as items and not as rows, since the edit and the sort may move
        // rows and the reset clears the widget's selection.
        const Items selected = selection();
        {
            const QScopedValueRollback quiet(changing, true);
            // Edit and sort both fall inside the reset, so the widget does not see rows half
            // changed. Columns and selection follow it, because they need the sections and rows of
            // the new model.
            model.beginResetModel();
            edit(model);
            sort();
            model.endResetModel();
            showColumns();
            select(selected);
        }
        // notify is silent while changing is set, so the owner is told here, once, if the number
        // of selected items differs: 3 selected with 1 of them removed leaves 2, which is
        // reported.
        if (selection().size() != selected.size())
            notify(0, DataBrowserNotification::SelectionChanged);
    }

    const ListModel& contents() const { return model; }

    // The number of columns when there is none of that property.
    int sectionOf(DataBrowserPropertyID property) const
    {
        return std::ranges::find(model.columns, property, &DataBrowserColumn::property) - model.columns.begin();
    }

    void setWidth(int section, int width)
    {
        // sectionOf gives the column count for an unknown property, which ends here without
        // effect.
        if (section >= std::ssize(model.columns))
            return;
        DataBrowserColumn& column = model.columns[section];
        // The minimum is applied last and so wins over a smaller maximum. With limits of 20 and
        // 100, a width of 150 is stored as 100.
        column.width = std::max(column.minimumWidth, std::min(width, column.maximumWidth));
        const QScopedValueRollback quiet(changing, true);
        header().resizeSection(section, column.width);
    }

    void shareWidth()
    {
        const int count = std::ssize(model.columns);
        int spare = shown.width() - 2 * shown.frameWidth() - shown.verticalScrollBar()->sizeHint().width();
        // spare is the room left over, negative when the columns are too wide, and slack is how
        // much they can give up.
        int slack = 0;
        for (int section = 0; section < count; ++section) {
            spare -= model.columns[section].width;
            slack += model.columns[section].width - narrowestWidth(section);
        }
        // The sum is the room less the narrowest widths; below zero they cannot all fit and
        // nothing is changed. Room for 300 with widths of 200 and 150, narrowest 100 and 120,
        // gives -50 + 130 = 80, so it goes on.
        if (spare + slack < 0)
            return;

        for (int section = 0; section < count; ++section) {
            const int before = model.columns[section].width;
            // Each column gets an equal part of what remains, so what rounding and limits leave
            // over passes to the later ones. In the example above the first goes from 200 to 175,
            // which leaves -25 for the second: 150 becomes 125 and the sum is 300.
            setWidth(section, std::max(before + spare / (count - section), narrowestWidth(section)));
            spare -= model.columns[section].width - before;
        }
    }

    void sortBy(DataBrowserPropertyID property, Qt::SortOrder order)
    {
        sortProperty = property;
        sortOrder = order;
        // The header takes no clicks until a sort property has been set.
        header().setSectionsClickable(true);
        header().setSortIndicatorShown(true);
        change([](ListModel&) {});
    }

    Items selection() const
    {
        std::vector<int> rows;
        for (const QItemSelectionRange& range : shown.selectionModel()->selection()) {
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(row);
        }
        // The ranges need not be in row order, and a row may be in more than one. Ranges of 5 and
        // then 2 to 3 give the items of rows 2, 3 and 5.
        std::ranges::sort(rows);
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

        Items selected;
        for (const int row : rows)
            selected.push_back(model.items[row]);
        return selected;
    }

    void select(std::span<const DataBrowserItemID> items)
    {
        const ItemSet wanted(items.begin(), items.end());
        const auto isWanted = [&](int row) {
            return row < std::ssize(model.items) && wanted.contains(model.items[row]);
        };
        QItemSelection runs;
        for (int row = 0; !wanted.empty() && row < std::ssize(model.items); ++row) {
            if (!isWanted(row))
                continue;
            // Wanted rows 2, 3, 4 and 7 make two ranges, 2 to 4 and 7 alone. The outer loop's own
            // step then skips row 5, already known to be unwanted.
            const int first = row;
            while (isWanted(row + 1))
                ++row;
            runs.select(model.index(first, 0), model.index(row, std::ssize(model.columns) - 1));
        }
        // The current row moves first and by itself; the selection is replaced below. With none of
        // the items in the list, the current row stays where it is and the selection becomes
        // empty.
        if (!runs.isEmpty())
            shown.selectionModel()->setCurrentIndex(runs.first().topLeft(), QItemSelectionModel::NoUpdate);
        shown.selectionModel()->select(runs, QItemSelectionModel::ClearAndSelect);
    }

    void reveal(DataBrowserItemID item)
    {
        // For an item not in the list this is one past the last row; the index is then invalid and
        // scrollTo does nothing.
        const int row = std::ranges::find(model.items, item) - model.items.begin();
        shown.scrollTo(model.index(row, 0), QAbstractItemView::PositionAtCenter);
    }

    void scrollToTopLeft()
    {
        shown.scrollToTop();
        shown.horizontalScrollBar()->setValue(0);
    }

private:
    QHeaderView& header() const { return *shown.header(); }

    // That still shows the column's title.
    int narrowestWidth(int section) const
    {
        const DataBrowserColumn& column = model.columns[section];
        return std::max(column.minimumWidth, std::min(header().sectionSizeHint(section), column.maximumWidth));
    }

    void notify(DataBrowserItemID item, DataBrowserNotification message)
    {
        // Copied before the call, so that a handler can replace the callbacks while its own is
        // still running.
        if (const auto callback = model.callbacks.itemNotification; callback && !changing)
            callback(item, message);
    }

    void sortAsIndicated()
    {
        const int section = header().sortIndicatorSection();
        if (!changing && section >= 0 && section < std::ssize(model.columns))
            sortBy(model.columns[section].property, header().sortIndicatorOrder());
    }

    void sort()
    {
        const auto& before = model.callbacks.itemCompare;
        // Without a comparison or with property 0 the items keep their present order.
        if (!before || !sortProperty)
            return;
        // A list's merge sort stays in bounds whatever the comparison answers.
        std::list<DataBrowserItemID> sorted(model.items.begin(), model.items.end());
        // Descending order swaps the two items instead of negating the answer, so items that
        // compare equal keep their order in both directions.
        sorted.sort([&](DataBrowserItemID one, DataBrowserItemID other) {
            return sortOrder == Qt::AscendingOrder ? before(one, other, sortProperty)
                                                   : before(other, one, sortProperty);
        });
        model.items.assign(sorted.begin(), sorted.end());
    }

    void showColumns()
    {
        // The stored widths are applied again, since the reset may leave the header with others.
        for (int section = 0; section < std::ssize(model.columns); ++section)
            setWidth(section, model.columns[section].width);
        header().setSortIndicator(sectionOf(sortProperty), sortOrder);
    }

    DataBrowserPropertyID sortProperty = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    // Set while this class itself changes the widget; holds back notify and the handlers of the
    // header's signals. Rollbacks nest, so setWidth inside change leaves it set.
    bool changing = false;
    ListModel& model = *new ListModel(&shown);
};

template <class Edit>
OSStatus ChangeList(ControlRef browser, Edit edit)
{
    return WithView<ListView>(browser, [&](ListView& view) { view.change(edit); });
}

}  // namespace

std::unique_ptr<View> CreateListView(Control& control)
{
    return std::make_unique<ListView>(control);
}

}  // namespace toolbox

using namespace toolbox;

OSStatus SetDataBrowserCallbacks(ControlRef browser, DataBrowserCallbacks callbacks)
{
    // Goes through the reset like an edit of the items, so cells are fetched and sorted with the
    // new callbacks at once.
    return ChangeList(browser, [&](ListModel& model) { model.callbacks = std::move(callbacks); });
}

OSStatus AddDataBrowserColumn(ControlRef browser, const DataBrowserColumn& column, SInt32 position)
{
    return ChangeList(browser, [&](ListModel& model) {
        // With 3 columns, a position of -1 puts the column first and one of 99 puts it last.
        model.columns.insert(model.columns.begin() + std::clamp<SInt32>(position, 0, std::ssize(model.columns)),
                             column);
    });
}

OSStatus RemoveDataBrowserColumn(ControlRef browser, DataBrowserPropertyID property)
{
    return ChangeList(browser, [&](ListModel& model) {
        std::erase_if(model.columns, [&](const DataBrowserColumn& column) { return column.property == property; });
    });
}

std::vector<DataBrowserColumn> GetDataBrowserColumns(ControlRef browser)
{
    return AskView<ListView>(browser, [](ListView& view) { return view.contents().columns; });
}

OSStatus SetDataBrowserColumnWidth(ControlRef browser, DataBrowserPropertyID property, SInt32 width)
{
    return WithView<ListView>(browser, [&](ListView& view) { view.setWidth(view.sectionOf(property), width); });
}

OSStatus AutoSizeDataBrowserColumns(ControlRef browser)
{
    return WithView<ListView>(browser, [](ListView& view) { view.shareWidth(); });
}

OSStatus SetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID property)
{
    return WithView<ListView>(browser, [&](ListView& view) { view.sortBy(property, Qt::AscendingOrder); });
}

OSStatus AddDataBrowserItems(ControlRef browser, std::span<const DataBrowserItemID> items)
{
    return ChangeList(browser,
                      [&](ListModel& model) { model.items.insert(model.items.end(), items.begin(), items.end()); });
}

OSStatus RemoveDataBrowserItems(ControlRef browser, std::span<const DataBrowserItemID> items)
{
    // A set, so that one pass over the list removes any number of items. Those not in the list are
    // ignored.
    const ItemSet removed(items.begin(), items.end());
    return ChangeList(browser, [&](ListModel& model) {
        std::erase_if(model.items, [&](DataBrowserItemID item) { return removed.contains(item); });
    });
}

OSStatus RemoveAllDataBrowserItems(ControlRef browser)
{
    return ChangeList(browser, [](ListModel& model) { model.items.clear(); });
}

OSStatus UpdateDataBrowserItems(ControlRef browser)
{
    // The empty edit is enough: the reset makes the widget ask for the cells again, and the sort
    // runs anew.
    return ChangeList(browser, [](ListModel&) {});
}

std::vector<DataBrowserItemID> GetDataBrowserItems(ControlRef browser)
{
    return AskView<ListView>(browser, [](ListView& view) { return view.contents().items; });
}

std::vector<DataBrowserItemID> GetDataBrowserSelectedItems(ControlRef browser)
{
    // In row order from top to bottom, not in the order of selecting.
    return AskView<ListView>(browser, &ListView::selection);
}

OSStatus SetDataBrowserSelectedItems(ControlRef browser, std::span<const DataBrowserItemID> items)
{
    return WithView<ListView>(browser, [&](ListView& view) { view.select(items); });
}

OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item)
{
    return WithView<ListView>(browser, [&](ListView& view) { view.reveal(item); });
}

OSStatus ScrollDataBrowserToTopLeft(ControlRef browser)
{
    return WithView<ListView>(browser, [](ListView& view) { view.scrollToTopLeft(); });
}
