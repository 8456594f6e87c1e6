/*
 * Opens the program's INI settings and copies into them the keys they lack from the
 * default-constructed store, whose file is deleted only once the copy has been written without
 * error.
 */
#include "app/shell/settings_file.h"

#include <QFile>

namespace kalvero::app {

std::unique_ptr<QSettings> KalveroSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Kalvero"), QStringLiteral("kalvero"));
}

void MoveEarlierSettings() {
    QString earlierFile;
    {
        QSettings earlier;
        earlierFile = earlier.fileName();
        if (!QFile::exists(earlierFile)) {
            return;
        }
        const std::unique_ptr<QSettings> settings = KalveroSettings();
        for (const QString& key : earlier.allKeys()) {
            if (!settings->contains(key)) {
                settings->setValue(key, earlier.value(key));
            }
        }
        // setValue may only change memory; sync writes now, so that status can report a failed
        // write.
        settings->sync();
        if (settings->status() != QSettings::NoError) {
            return;  // keep the earlier file until its values are safely in the one file
        }
    }
    // The inner scope has already destroyed both QSettings objects, so neither has the file in
    // use.
    QFile::remove(earlierFile);
}

}  // namespace kalvero::app
