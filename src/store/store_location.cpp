/*
 * Decides which births file to use, from the command line, the environment or the platform's data
 * folder.
 */
#include "store/store_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

namespace kalvero::store {

std::string DefaultStorePath() {
    // Qt builds the data folder's path from the application name, so a name must be set before
    // asking for it. One already set is kept.
    if (QCoreApplication::applicationName().isEmpty()) {
        QCoreApplication::setApplicationName(QStringLiteral("kalvero"));
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QString::fromLatin1(kStoreFileName)).toStdString();
}

std::string ChooseStorePath(const std::optional<std::string>& dbOption,
                            const std::optional<std::string>& environmentValue) {
    // An empty --db value is still taken as given, whereas an empty environment value falls
    // through to the default.
    if (dbOption) {
        return *dbOption;
    }
    if (environmentValue && !environmentValue->empty()) {
        return *environmentValue;
    }
    return DefaultStorePath();
}

std::optional<std::string> StorePathFromEnvironment() {
    const char* value = std::getenv("KALVERO_DB");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace kalvero::store
