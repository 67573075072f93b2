// The fonts the screens draw with. The texts name two families: "Helvetica" (numbers, fields, the tools'
// own captions) and the system font (everything else). Each is drawn with a font of ours, installed by
// scripts/install-deps.sh and required by the package, asked for by its exact family name, so that a
// screen looks the same on every machine whatever else is installed there:
//
//   "Helvetica"   Liberation Sans (fonts-liberation2): Helvetica's advance widths, so the sizes fit as
//   measured system font   DejaVu Sans (fonts-dejavu-core) behind both   DejaVu Sans for what Liberation
//   lacks (Arabic ...), then Noto Sans CJK (fonts-noto-cjk) in the
//                 variant of the device's language for Hangul, Han and kana
//
//     QFont font;
//     font.setFamilies(fonts::familiesFor(fonts::helvetica()));
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vantro::ui::fonts {

// The name the texts give the family of numbers and fields.
inline QString helvetica() {
    return QStringLiteral("Helvetica");
}

struct DeclaredFont {
    QString family;
    QString package; // the Debian package that installs it
};

// Every font the screens may draw with.
const std::vector<DeclaredFont>& declaredFonts();

// The families, in order of preference, that draw `named` ("Helvetica", or empty for the system font).
QStringList familiesFor(const QString& named);

// "Liberation Sans (fonts-liberation2)" for each declared font this machine lacks.
QStringList missingFonts();

// At start: the application's own font is the system font's families; a missing font is reported once on
// the terminal with its package.
void useDeclaredFonts();

// For tests: draws `named` with `family` in its place while it lives.
class FamilyStandIn {
public:
    FamilyStandIn(const QString& named, const QString& family);
    ~FamilyStandIn();
    FamilyStandIn(const FamilyStandIn&) = delete;
    FamilyStandIn& operator=(const FamilyStandIn&) = delete;

private:
    QString m_named;
};

} // namespace vantro::ui::fonts
