/*
 * Asks the report questions with modal dialogs over the owner window. The save path comes from
 * Qt's file dialog and the span from a small form built on each call. Both methods block until the
 * user answers and keep nothing between calls.
 */
#include "app/output/report_choices.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace kalvero::app {

namespace {

QLineEdit* SpanField(QDialog& dialog, const QString& text, const char* name,
                     const QString& accessibleName) {
    // The dialog owns the field, so the caller must not delete it.
    auto* field = new QLineEdit(text, &dialog);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    // Leaves room for twenty digits in the field's own font.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 20);
    return field;
}

}  // namespace

QString DialogReportChoices::SavePath(const QString& title, const QString& filter,
                                      const QString& suggestedPath) {
    // Qt takes the path before the filter, the reverse of this method's parameters; all are
    // strings, so a swap would still compile.
    return QFileDialog::getSaveFileName(owner_, title, suggestedPath, filter);
}

std::optional<SpanTexts> DialogReportChoices::CalendarSpan(const SpanTexts& proposed) {
    // Lives on the stack and destroys its child widgets on return, so the texts are copied out
    // first.
    QDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("CalendarSpanDialog"));
    dialog.setWindowTitle(QStringLiteral("Calendar Span"));
    auto* layout = new QFormLayout(&dialog);
    auto* note = new QLabel(QStringLiteral("The calendar holds the periods in force at some time "
                                           "from the first moment up to the last (on the lists' "
                                           "clock). The opened sub-period is proposed."),
                            &dialog);
    note->setWordWrap(true);
    layout->addRow(note);
    QLineEdit* from = SpanField(dialog, proposed.from, "EditSpanFrom", QStringLiteral("From"));
    QLineEdit* to = SpanField(dialog, proposed.to, "EditSpanTo", QStringLiteral("To"));
    layout->addRow(QStringLiteral("&From:"), from);
    layout->addRow(QStringLiteral("&To:"), to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setAccessibleName(QStringLiteral("Calendar span buttons"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The texts are trimmed but not parsed: an empty field gives an empty string, while cancelling
    // gives nothing at all.
    return SpanTexts{from->text().trimmed(), to->text().trimmed()};
}

}  // namespace kalvero::app
