#pragma once

#include <QString>

class QSettings;

namespace kalvero::app {

// Where the questions for an export file start: the folder of the file last exported, kept in
// the program's settings file between runs (key "exportFolder").
class ExportFolder {
  public:
    // The settings file to keep the folder in (owned by the window); nothing keeps it between
    // runs until one is given.
    void RememberIn(QSettings* settings);
    // The file name in the folder last used; the file name alone before any export.
    QString PathFor(const QString& fileName) const;
    // A file was written at `path`: its folder is the next export's.
    void Remember(const QString& path);

  private:
    QSettings* settings_ = nullptr;
    QString folder_;
};

}  // namespace kalvero::app
