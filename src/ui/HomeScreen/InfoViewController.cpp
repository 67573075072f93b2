/*
 * Builds the information screen as a grouped table of three sections: app version and maker
 * notice, two support mail rows, and one tell-a-friend row. linkForRow alone decides what a row
 * opens. cellForRowAtIndexPath uses it to enable cells, willSelectRowAtIndexPath to allow
 * selection and didSelectRowAtIndexPath to open the link, so a row with an empty link stays inert
 * in all three.
 */
#include "InfoViewController.hpp"

#include "Common/Controls/BannerView.hpp"
#include "Common/Navigation/NavigationController.hpp"
#include "Common/Services/AppServices.hpp"
#include "Common/Settings/SystemSettings.hpp"
#include "Common/Theme.hpp"

#include <QLabel>

namespace vantro::ui {

InfoViewController::InfoViewController() {
    setTitle(localized("Info"));
    // The left button closes the modal this screen is shown in; without a navigation controller it
    // does nothing.
    setLeftBarButton(BarButton{localized("Vantro Lite"), BarButton::Style::Done, [this] {
                                   if (navigationController()) {
                                       navigationController()->dismissModalViewControllerAnimated(true);
                                   }
                               }});
}

void InfoViewController::viewDidLoad() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme::groupedBackground());
    setPalette(pal);
    m_table = new TableView(TableView::Style::Grouped, this);
    // The table stops at the banner top, leaving the strip below it for the store button and the
    // banner.
    m_table->setGeometry(0, 0, theme::kScreenWidth, theme::kBannerTop);
    m_table->setRowHeight(42);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->reloadData();
    addStoreButtonAndBanner(this);
}

QUrl InfoViewController::mailLink(const QString& link) {
    // Escapes what cannot stand in an address (spaces, non-ASCII as UTF-8 bytes, "%", quotes ...) and
    // keeps the address's own punctuation.
    const QByteArray escaped = QUrl::toPercentEncoding(link, QByteArrayLiteral(":/?=&@+,;#!$'()*~"));
    return QUrl::fromEncoded(escaped);
}

QString InfoViewController::linkForRow(IndexPath indexPath) const {
    if (indexPath.section == 1) {
        const std::optional<QString> support = AppServices::supportAddress();
        if (!support) {
            return {};
        }
        // Row 0 of the mail section is the bug report and row 1 general help; the subject is
        // localized here and escaped later by mailLink.
        const char* subject = indexPath.row == 0 ? "Vantro Lite Bug Report" : "Vantro Lite General Help";
        return QStringLiteral("mailto:%1?subject=%2").arg(*support, localized(subject));
    }
    if (indexPath.section == 2) {
        return localized("mailto:tellafriend");
    }
    return {};
}

int InfoViewController::numberOfSections(TableView&) {
    return 3;
}

int InfoViewController::numberOfRowsInSection(TableView&, int section) {
    // Sections 0 and 1 have two rows each; section 2 has only the tell-a-friend row.
    return section == 2 ? 1 : 2;
}

QString InfoViewController::titleForHeaderInSection(TableView&, int section) {
    static const char* const headers[] = {"App Information", "Email Support", "Share App With A Friend"};
    return section >= 0 && section < 3 ? localized(headers[section]) : QString();
}

TableViewCell* InfoViewController::cellForRowAtIndexPath(TableView&, IndexPath indexPath) {
    auto* cell = new TableViewCell();
    if (indexPath.section == 0) {
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        // Section 0 rows are text only and cannot be selected: row 0 is a fixed version string,
        // row 1 the maker notice from the settings in a smaller font.
        cell->setText(indexPath.row == 0 ? localized("Version 1.2.6")
                                         : QString::fromStdString(AppServices::settings().makerNotice));
        if (indexPath.row == 1) {
            cell->setTextFont(theme::font(14));
        }
        return cell;
    }
    static const char* const texts[2][2] = {{"Report a Bug", "General Help"}, {"Tell A Friend", nullptr}};
    // Mail and share rows are indexed from section 1, so section 1 row 0 is "Report a Bug" and
    // section 2 row 0 is "Tell A Friend".
    cell->setText(localized(texts[indexPath.section - 1][indexPath.row]));
    auto* external = new QLabel();
    external->setPixmap(imageNamed(QStringLiteral("icon_external.png")));
    external->setFixedSize(22, 22);
    external->setScaledContents(true);
    cell->setAccessoryView(external);
    // Without a support address to write to, the mail rows are shown disabled.
    cell->setEnabled(!linkForRow(indexPath).isEmpty());
    return cell;
}

bool InfoViewController::willSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    return indexPath.section != 0 && !linkForRow(indexPath).isEmpty();
}

void InfoViewController::didSelectRowAtIndexPath(TableView&, IndexPath indexPath) {
    const QString link = linkForRow(indexPath);
    if (!link.isEmpty()) {
        AppServices::openLink(mailLink(link));
    }
}

} // namespace vantro::ui
