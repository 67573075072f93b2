// The application's diagnostic lines ("Ad requested", "Number of currency codes support: 155"): a Qt
// logging category, off unless asked for, e.g. QT_LOGGING_RULES="vantro.diagnostics.info=true".
//
//     qCInfo(diagnostics).noquote() << QStringLiteral("Ad requested");
#pragma once

#include <QLoggingCategory>

namespace vantro::ui {

Q_DECLARE_LOGGING_CATEGORY(diagnostics)

} // namespace vantro::ui
