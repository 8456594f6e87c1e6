/*
 * Holds the last export's folder in memory and mirrors it to the settings once some are given.
 * RememberIn loads it, Remember replaces it and PathFor only reads it.
 */
#include "app/output/export_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kalvero::app {

namespace {

const QString kKey = QStringLiteral("exportFolder");

}  // namespace

void ExportFolder::RememberIn(QSettings* settings) {
    settings_ = settings;
    // Settings without the key leave the folder already held unchanged.
    if (settings_ != nullptr && settings_->contains(kKey)) {
        folder_ = settings_->value(kKey).toString();
    }
}

QString ExportFolder::PathFor(const QString& fileName) const {
    return folder_.isEmpty() ? fileName : QDir(folder_).filePath(fileName);
}

void ExportFolder::Remember(const QString& path) {
    folder_ = QFileInfo(path).absolutePath();
    if (settings_ != nullptr) {
        settings_->setValue(kKey, folder_);
        settings_->sync();
    }
}

}  // namespace kalvero::app
