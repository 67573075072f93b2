// The search bar over a catalogue list (the holiday countries, the currencies): a tinted strip with a
// rounded search field and a Cancel button that shows while searching.
//
// Touching the field or typing begins a search (`searchBegan`), each edit reports the text
// (`searchTextChanged`), Cancel empties the field, gives the focus up and ends it (`searchCancelled`).
//
//     auto* bar = new CatalogueSearchBar(this);
//     connect(bar, &CatalogueSearchBar::searchTextChanged, this, [](const QString& typed) { ... });
#pragma once

#include <QWidget>

class QToolButton;

namespace vantro::ui {

class SearchField;

class CatalogueSearchBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 40;

    explicit CatalogueSearchBar(QWidget* parent);

    SearchField* field() const { return m_field; }
    QToolButton* cancelButton() const { return m_cancelButton; }
    bool searching() const;
    // As a touch on Cancel.
    void cancel();

signals:
    void searchBegan();
    void searchTextChanged(const QString& typed);
    void searchCancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();

    SearchField* m_field;
    QToolButton* m_cancelButton;
    int m_cancelWidth = 0;
};

} // namespace vantro::ui
