/*
 * Supplies the texts behind the Help menu and the window that shows the guide. The guide is
 * Markdown read from the program's Qt resources, rendered in a text browser inside a modeless
 * dialog. Its pictures are resized only after the dialog is shown and laid out, because the width
 * they must fit is not known earlier. The About text is fixed HTML with the version filled in.
 */
#include "app/shell/help_texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace kalvero::app {

namespace {

// Both paths name the same resource folder. The second needs its closing slash because picture
// names are appended to it directly.
const char* const kUserGuideResource = ":/docs/window.md";
const char* const kUserGuideFolder = ":/docs/";
constexpr QSize kGuideSize(760, 640);

// Gives every picture of the guide its size: scaled down (never up) to `width`, keeping its
// proportions.
void FitPicturesToWidth(QTextDocument& document, int width) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            // Text fragments are passed over, as are pictures that cannot be loaded from the
            // resource folder, which keep the format they had.
            if (!fragment.charFormat().isImageFormat()) {
                continue;
            }
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage picture(QString::fromLatin1(kUserGuideFolder) + format.name());
            if (picture.isNull()) {
                continue;
            }
            // At a width of 700, a picture of 1000 by 500 is shown 700 wide and 500 * 700 / 1000 =
            // 350 high, while one of 300 by 200 keeps its size. The height is worked out in qreal
            // so that the division does not truncate.
            const int shown = std::min(width, picture.width());
            format.setWidth(shown);
            format.setHeight(static_cast<qreal>(picture.height()) * shown / picture.width());
            // The first call drops any earlier selection and the second extends it over the
            // fragment, so setCharFormat touches this picture alone.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

}  // namespace

// A guide that cannot be opened is not reported as an error: ShowUserGuide then opens an empty
// page.
QString UserGuideMarkdown() {
    QFile guide(QString::fromLatin1(kUserGuideResource));
    if (!guide.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(guide.readAll());
}

// KALVERO_VERSION must be a string literal, since QStringLiteral takes nothing else. It replaces
// %1, the only place marker in the text.
QString AboutText() {
    return QStringLiteral(
               "<h3>Kalvero %1</h3>"
               "<p>Time-lord periods released sign by sign, from a birth date and time.</p>"
               "<p>Licence: GNU Affero General Public License, version 3 or later "
               "(AGPL-3.0-or-later).</p>"
               "<p>Credits:</p><ul>"
               "<li>Swiss Ephemeris &copy; Astrodienst AG (AGPL edition)</li>"
               "<li>Place atlas: GeoNames (www.geonames.org), CC BY 4.0</li>"
               "<li>Time zone boundaries: timezone-boundary-builder &copy; OpenStreetMap "
               "contributors, ODbL 1.0</li>"
               "<li>Howard Hinnant's date library</li>"
               "<li>Qt &copy; The Qt Company Ltd and other contributors</li>"
               "</ul>")
        .arg(QStringLiteral(KALVERO_VERSION));
}

// The dialog deletes itself when closed, so the returned pointer is valid only until then. show()
// does not block, and the main window stays usable beside the guide.
QWidget* ShowUserGuide(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("UserGuide"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Kalvero User's Guide"));
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("UserGuideText"));
    text->setAccessibleName(QStringLiteral("User's guide"));
    // Lets the browser find pictures that the guide names by relative paths.
    text->setSearchPaths({QStringLiteral(":/docs")});
    text->setOpenExternalLinks(true);
    text->setMarkdown(UserGuideMarkdown());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button has the reject role, so its click arrives as rejected. close() is what
    // triggers the deletion on closing.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog->resize(kGuideSize);
    dialog->show();
    // Forces the pending layout through, so that the viewport width read below is the final one.
    // The document margin lies on both sides: a viewport of 740 with a margin of 4 leaves 732 for
    // a picture.
    layout->activate();
    const auto margin = static_cast<int>(text->document()->documentMargin());
    FitPicturesToWidth(*text->document(), text->viewport()->width() - 2 * margin);
    return dialog;
}

}  // namespace kalvero::app
