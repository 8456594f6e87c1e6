#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "chart/atlas.h"
#include "chart/place.h"

namespace kalvero::app {

// What one place query gave: the matches, or the message of the error that stopped it.
struct PlaceSearchResult {
    QString query;
    std::vector<chart::Place> places;
    QString error;
};

// Runs place queries off the user-interface thread, one at a time, after the text has rested
// for a short pause; a query typed while one runs waits for it and replaces any other waiting
// one. The atlas is read on the first query, off the user-interface thread, never before.
class PlaceSearchRunner : public QObject {
    Q_OBJECT

  public:
    static constexpr int kPauseMilliseconds = 250;
    static constexpr std::size_t kMaxMatches = 10;

    explicit PlaceSearchRunner(QObject* parent = nullptr);
    ~PlaceSearchRunner() override;

    // Queries the text after the pause (an empty text cancels what waits).
    void Request(const QString& query);
    // Queries the text now, without the pause.
    void RequestNow(const QString& query);
    bool IsBusy() const;

  signals:
    void finished(const kalvero::app::PlaceSearchResult& result);

  private:
    void StartWaiting();
    void Collect();
    // Runs off the user-interface thread, one query at a time.
    PlaceSearchResult Search(const QString& query);

    QTimer pause_;
    QString waiting_;
    bool hasWaiting_ = false;
    QFutureWatcher<PlaceSearchResult> watcher_;
    std::unique_ptr<chart::Atlas> atlas_;  // read by the first query
};

}  // namespace kalvero::app
