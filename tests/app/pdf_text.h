#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kalvero::app::testing {

// The text of a PDF file as pdftotext reads it, page by page (pages split at form feeds);
// empty when the file cannot be read.
inline QStringList PdfPages(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) {
        return {};
    }
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

// The texts of a PDF file that are set in a bold face, as pdftohtml's XML marks them (<b>);
// empty when the file cannot be read.
inline QStringList PdfBoldTexts(const QString& path) {
    QProcess pdftohtml;
    pdftohtml.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                  QStringLiteral("-stdout"), path});
    if (!pdftohtml.waitForFinished() || pdftohtml.exitCode() != 0) {
        return {};
    }
    const QString xml = QString::fromUtf8(pdftohtml.readAllStandardOutput());
    QStringList texts;
    const QRegularExpression bold(QStringLiteral("<text [^>]*><b>(.*)</b></text>"));
    for (auto match = bold.globalMatch(xml); match.hasNext();) {
        texts.append(match.next().captured(1));
    }
    return texts;
}

// The line of a page's text that holds `text`, simplified (runs of blanks as one); empty when
// none does.
inline QString LineWith(const QString& page, const QString& text) {
    for (const QString& line : page.split(QChar('\n'))) {
        const QString simple = line.simplified();
        if (simple.contains(text)) {
            return simple;
        }
    }
    return {};
}

}  // namespace kalvero::app::testing
