// The amortization page's background: "bg_loanCalculator_amor.png", the input and output captions with
// their icons, the term-unit caption and the pie legend; and the pieces the mail screen draws with too.
#pragma once

#include "LoanCalculator/LoanCalculatorPage.hpp"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace vantro::ui {

struct LCAmortizationDrawing {
    static void draw(QPainter& painter);
    // The captions as drawn, looked up now: an input's (each of the term's two fields with its unit) and
    // output `output`'s (payment, average interest, total interest, total amount).
    static QString fieldCaption(LoanField field);
    static QString outputCaption(int output);
    // A caption after its icon, white (or grey) over a black copy one point to the right.
    static void drawText(QPainter& painter, const QString& text, QPointF point, const QFont& font,
                         const QString& image, bool whiteColor);
    // Where such a caption ends on the right, its shadow included.
    static double textRight(const QString& text, QPointF point, const QFont& font, bool withImage);
    // The two pie legend words with their colour swatches, from `origin` downwards.
    static void drawPieLegend(QPainter& painter, QPointF origin);
    // The page background picture, or a plain dark fill where it is missing.
    static void drawBackground(QPainter& painter, const QString& image, const QRectF& rect);
};

} // namespace vantro::ui
