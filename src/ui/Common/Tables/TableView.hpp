// A scrolling table of rows in sections, plain or grouped, with its cells, as the phone's table view.
//
// A data source says how many sections and rows there are and builds each row's cell; a delegate gives
// row heights and hears selections. Only the rows in and near the visible part have cells: a row's cell is
// built when the row scrolls into view (or is asked for) and dropped a while after it has scrolled away,
// so a list of any length opens and scrolls in the time of one screenful. A cell's accessory view outlives
// the cell (the table keeps it, hidden), so a screen may hand the same switch to the row's next cell.
// Sections may carry header and footer texts; a plain table may show section index titles down its right edge
// (a touch on a letter jumps to its section). A header view (a `SearchField`, say) scrolls with the rows. In
// edit mode rows the data source allows show a delete control (minus, then a "Delete" button) and, when
// movable, a grip that drags the row within its section.
//
//     class Countries : public TableViewDataSource, public TableViewDelegate { ... };
//     auto* table = new TableView(TableView::Style::Grouped, this);
//     table->setDataSource(&countries);
//     table->setDelegate(&countries);
//     table->setRowHeight(40);
//     table->reloadData();
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>
#include <vector>

namespace vantro::ui {

class TableView;

struct IndexPath {
    int section = 0;
    int row = 0;
    friend bool operator==(const IndexPath&, const IndexPath&) = default;
};

class TableViewCell : public QWidget {
    Q_OBJECT

public:
    enum class AccessoryType { None, DisclosureIndicator, Checkmark };
    enum class SelectionStyle { None, Blue };

    explicit TableViewCell(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setTextAlignment(Qt::Alignment alignment);
    void setTextFont(const QFont& font);
    // The colour of the text when not highlighted (an invalid colour: the theme's primary text).
    void setTextColor(const QColor& color);
    // A text too wide for the row shrinks down to this size before it is cut short (0: never shrinks).
    void setMinimumFontSize(double pointSize);
    void setImage(const QPixmap& image);
    // A second text, grey, at the right end of the row (a setting's current value).
    QString detailText() const { return m_detailText; }
    void setDetailText(const QString& text);

    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type);
    // A widget shown at the right, vertically centred (a switch, a picture); replaces the previous one,
    // which is deleted. Takes precedence over the accessory type.
    QWidget* accessoryView() const { return m_accessoryView; }
    void setAccessoryView(QWidget* view);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style) { m_selectionStyle = style; }
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);
    // What a screen reader says for the row: its text and detail text, or the texts of its labels.
    virtual QString accessibleText() const;

protected:
    // Where the content goes, between the edit control and the accessory.
    QRectF contentRect() const;
    virtual void paintContent(QPainter& painter, const QRectF& content);
    virtual void layoutSubviews();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class TableView;
    QString m_text;
    QString m_detailText;
    double m_minimumFontSize = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont m_font;
    QColor m_textColor;
    QPixmap m_image;
    AccessoryType m_accessoryType = AccessoryType::None;
    QPointer<QWidget> m_accessoryView;
    SelectionStyle m_selectionStyle = SelectionStyle::Blue;
    bool m_highlighted = false;
    // Set by the table.
    TableView* m_table = nullptr;
    IndexPath m_indexPath;
    bool m_grouped = false;
    bool m_firstInSection = false;
    bool m_lastInSection = false;
    bool m_editing = false;
    bool m_deletable = false;
    bool m_disabledDeleteControl = false;
    bool m_movable = false;
    bool m_confirmingDelete = false;
    bool m_dragging = false;
    bool m_pressed = false;
    int m_dragOffset = 0;
    double m_pressX = 0; // where a swipe across the row started
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView& /*table*/) { return 1; }
    virtual int numberOfRowsInSection(TableView& table, int section) = 0;
    // A new cell for the row; the table owns it.
    virtual TableViewCell* cellForRowAtIndexPath(TableView& table, IndexPath indexPath) = 0;
    virtual QString titleForHeaderInSection(TableView& /*table*/, int /*section*/) { return {}; }
    virtual QString titleForFooterInSection(TableView& /*table*/, int /*section*/) { return {}; }
    // Index letters of a plain table; empty for none.
    virtual QStringList sectionIndexTitles(TableView& /*table*/) { return {}; }
    virtual int sectionForSectionIndexTitle(TableView& /*table*/, const QString& /*title*/, int index) {
        return index;
    }
    virtual bool canEditRowAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) { return false; }
    // A row of a deletable kind that cannot be deleted just now (the last one left): it shows the delete
    // control dimmed and keeps its place, so that it looks like its neighbours had.
    virtual bool showsDisabledDeleteControlAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) {
        return false;
    }
    // The user deleted the row: remove it from the data; the table reloads afterwards.
    virtual void commitDeleteForRowAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) {}
    virtual bool canMoveRowAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) { return false; }
    // The user dragged a row to another place of its section: reorder the data.
    virtual void moveRowAtIndexPath(TableView& /*table*/, IndexPath /*from*/, IndexPath /*to*/) {}
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    // The table's row height unless answered.
    virtual double heightForRowAtIndexPath(TableView& table, IndexPath indexPath);
    // False keeps the row from being selected.
    virtual bool willSelectRowAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) { return true; }
    virtual void didSelectRowAtIndexPath(TableView& /*table*/, IndexPath /*indexPath*/) {}
    // Every row has its place and width (after loading, and whenever the table's size changes).
    virtual void didLayoutRows(TableView& /*table*/) {}
};

// A rounded search field for a table's header view; screens filter their rows on `textChanged`.
class SearchField : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchField(QWidget* parent = nullptr);
    static constexpr int kHeight = 44;

    // The strip behind the field: a plain grey one unless tinted (a gradient of the tint, the field's rim
    // a darker shade of it).
    void setTint(const QColor& tint) {
        m_tint = tint;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tint;
};

class TableView : public QScrollArea {
    Q_OBJECT

public:
    enum class Style { Plain, Grouped };

    explicit TableView(Style style, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    void setDelegate(TableViewDelegate* delegate) { m_delegate = delegate; }
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }
    // The height of a section header that has a title; 0 restores the style's own height.
    void setSectionHeaderHeight(int height) { m_sectionHeaderHeight = height; }
    void setScrollEnabled(bool enabled);
    bool isScrollEnabled() const { return m_scrollEnabled; }
    // Scrolls with the rows, above the first section; owned.
    void setTableHeaderView(QWidget* view);
    QWidget* tableHeaderView() const { return m_headerView; }

    // Asks the data source again for the rows and rebuilds the cells of the visible ones.
    void reloadData();
    // The row's cell, built now if the row has none (null for no such row).
    TableViewCell* cellForRowAtIndexPath(IndexPath indexPath) const;
    // The rows that have a cell just now.
    int builtCellCount() const;
    int numberOfSections() const { return static_cast<int>(m_sections.size()); }
    int numberOfRowsInSection(int section) const;
    // The section's header text as the data source gave it at the last reload.
    QString headerTitleInSection(int section) const;
    QRect rectForRowAtIndexPath(IndexPath indexPath) const;

    // As a touch on the row would (asks the delegate, then reports the selection).
    void selectRowAtIndexPath(IndexPath indexPath);
    void scrollToSection(int section);
    int contentOffset() const;
    void setContentOffset(int y);

    bool isEditing() const { return m_editing; }
    void setEditing(bool editing);
    // A touch on a row in edit mode, away from its delete control and its grip, selects it (as outside
    // edit mode) when this is on; off by default.
    void setAllowsSelectionDuringEditing(bool allows) { m_allowsSelectionDuringEditing = allows; }
    bool allowsSelectionDuringEditing() const { return m_allowsSelectionDuringEditing; }
    // As the user would: delete a row (edit mode, deletable rows) or move one within its section.
    bool deleteRowAtIndexPath(IndexPath indexPath);
    bool moveRow(IndexPath from, IndexPath to);
    // As a swipe across a deletable row outside edit mode: shows its "Delete" button (a touch on it deletes
    // the row, a touch elsewhere on the row hides it again).
    bool swipeRowAtIndexPath(IndexPath indexPath);

    // The section whose header is held at the top of a plain table (its own header scrolled away); -1
    // when none is.
    int pinnedHeaderSection() const { return m_pinnedSection; }

    QStringList sectionIndexTitles() const { return m_indexTitles; }
    // A touch on the index letter at `index`.
    void selectSectionIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Drag-to-scroll with a kinetic finish, over the rows and everything in them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TableViewCell;
    friend class TableContent;
    friend class TableIndexStrip;
    struct Section {
        QString header;
        QString footer;
        int headerTop = 0;
        int headerHeight = 0;
        int footerTop = 0;
        int footerHeight = 0;
        std::vector<TableViewCell*> cells; // null where the row has no cell
        std::vector<int> tops;
        std::vector<int> heights;
    };
    void layoutRows();
    TableViewCell* buildCell(IndexPath indexPath);
    void discardCell(TableViewCell* cell);
    // Pressed, dragged, highlighted or showing its "Delete" button: kept however far it scrolls.
    bool cellIsBusy(const TableViewCell* cell) const;
    // Builds the cells of the rows in and near view and drops those far out of it.
    void updateVisibleCells();
    void updatePinnedHeader();
    void cellTapped(TableViewCell* cell);
    void cellDragged(TableViewCell* cell, int contentY);
    void cellDropped(TableViewCell* cell);
    int rowLeft() const;
    int rowWidth() const;

    Style m_style;
    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_delegate = nullptr;
    double m_rowHeight = 44;
    int m_sectionHeaderHeight = 0;
    bool m_scrollEnabled = true;
    bool m_editing = false;
    bool m_allowsSelectionDuringEditing = false;
    QWidget* m_content;
    QWidget* m_headerView = nullptr;
    QWidget* m_pinnedHeader;
    int m_pinnedSection = -1;
    QWidget* m_indexStrip;
    QStringList m_indexTitles;
    std::vector<Section> m_sections;
    // Accessory views of dropped cells, hidden, for the data source to hand to the rows' next cells.
    QWidget* m_parkedViews;
    void watch(QWidget* widget);
    struct Drag {
        bool pressed = false;
        bool scrolling = false;
        double startY = 0;
        int startOffset = 0;
        double lastY = 0;
        qint64 lastTime = 0;
        double velocity = 0;             // points per millisecond
        QPointer<QWidget> pressedWidget; // its cell is kept while the finger is down
    } m_drag;
    QVariantAnimation* m_fling;
};

} // namespace vantro::ui
