/*
 * Makes display text from a UTF-8 message by adding a full stop, and shows a given text in a
 * critical message box that waits for the user.
 */
#include "app/error_display.h"

#include <QMessageBox>

namespace kalvero::app {

QString ErrorDisplayText(std::string_view message) {
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())) + '.';
}

void MessageBoxErrorDisplay::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kalvero"), text, QMessageBox::Ok,
                    owner_);
    box.exec();
}

}  // namespace kalvero::app
