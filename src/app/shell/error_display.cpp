#include "app/shell/error_display.h"

#include <QMessageBox>

namespace kalvero::app {

QString ErrorDisplayText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // A message that already ends its sentence gets no second full stop.
    if (!text.endsWith(u'.') && !text.endsWith(u'?') && !text.endsWith(u'!')) {
        text += u'.';
    }
    return text;
}

std::unique_ptr<QMessageBox> MakeErrorBox(QWidget* owner, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Kalvero"), text,
                                             QMessageBox::Ok, owner);
    // A message names the text the user typed; it is shown as it is, never read as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void MessageBoxErrorDisplay::ShowError(const QString& text) {
    MakeErrorBox(owner_, text)->exec();
}

}  // namespace kalvero::app
