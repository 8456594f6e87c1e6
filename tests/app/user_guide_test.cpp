// Help's user's guide: the guide for the window's user, its pictures within the help window.
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "app/shell/help_texts.h"

namespace kalvero::app {

// Checks the guide in two forms: its Markdown source is searched for texts that must or must not
// be there, and the help window is built to measure the pictures as laid out in it. The two tests
// share no state.
class UserGuideTest : public QObject {
    Q_OBJECT

  private slots:
    void theGuideCoversTheWindowsWorkAndNoDeveloperNotes();
    void picturesFitTheHelpWindowsWidth();
};

void UserGuideTest::theGuideCoversTheWindowsWorkAndNoDeveloperNotes() {
    const QString guide = UserGuideMarkdown();
    for (const char* heading :
         {"## Saved births", "## The moment and the periods in force",
          "## Peaks and the loosing of the bond", "## The timeline", "## Exports"}) {
        QVERIFY2(guide.contains(QLatin1String(heading)), heading);
    }
    // The commands and fields of the window, each with its word in the guide.
    for (const char* command :
         {"**New Birth** (Ctrl+N)", "- **Notes**:", "Listed for 6/14/1946 10:54 from Aquarius"}) {
        QVERIFY2(guide.contains(QString::fromUtf8(command)), command);
    }
    // Words from developer notes; finding one means that such notes got into the user's guide.
    for (const char* developerNote : {"--quit-after-show", "bench", "scripts/"}) {
        QVERIFY2(!guide.contains(QLatin1String(developerNote)), developerNote);
    }
}

void UserGuideTest::picturesFitTheHelpWindowsWidth() {
    const std::unique_ptr<QWidget> dialog(ShowUserGuide(nullptr));
    // The unique_ptr owns the dialog. If closing it also deleted it, it would be deleted twice.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* text = dialog->findChild<QTextBrowser*>(QStringLiteral("UserGuideText"));
    QVERIFY(text != nullptr);
    // The document keeps its margin on both sides, so a picture has the viewport's width less two
    // margins.
    const qreal room = text->viewport()->width() - 2 * text->document()->documentMargin();
    int pictures = 0;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat format = part.fragment().charFormat();
            if (!format.isImageFormat()) {
                continue;
            }
            ++pictures;
            // A picture without a set width reports 0, which would pass the upper limit unnoticed.
            const qreal width = format.toImageFormat().width();
            QVERIFY2(width > 0 && width <= room, qPrintable(QString::number(width)));
        }
    }
    // Without any pictures the loop would check nothing and pass.
    QVERIFY(pictures > 0);
}

}  // namespace kalvero::app

QTEST_MAIN(kalvero::app::UserGuideTest)
#include "user_guide_test.moc"
