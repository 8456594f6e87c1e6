/*
 * Runs place searches in the background and hands each result back by signal. Request stores the
 * text and restarts the pause, RequestNow skips it, and both lead to StartWaiting; Collect then
 * reports the result and starts what came in meanwhile. There is one waiting slot, so a newer text
 * overwrites an older one.
 */
#include "app/place/place_search_runner.h"

#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "chart/place_search.h"

namespace kalvero::app {

namespace {

// Runs on a worker thread and touches no member. Exceptions become the result's error text, so a
// failed search still arrives as an ordinary result.
PlaceSearchResult Search(const QString& query) {
    PlaceSearchResult result;
    result.query = query;
    try {
        result.places = chart::SearchPlaces(query.toStdString(), PlaceSearchRunner::kMaxMatches);
    } catch (const std::exception& error) {
        result.error = QString::fromStdString(error.what());
    }
    return result;
}

}  // namespace

PlaceSearchRunner::PlaceSearchRunner(QObject* parent) : QObject(parent) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &PlaceSearchRunner::StartWaiting);
    connect(&watcher_, &QFutureWatcher<PlaceSearchResult>::finished, this,
            &PlaceSearchRunner::Collect);
}

PlaceSearchRunner::~PlaceSearchRunner() {
    // A query still running finishes before the runner goes; its result is dropped.
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void PlaceSearchRunner::Request(const QString& query) {
    waiting_ = query;
    hasWaiting_ = !query.trimmed().isEmpty();
    if (hasWaiting_) {
        pause_.start();
    } else {
        pause_.stop();
    }
}

void PlaceSearchRunner::RequestNow(const QString& query) {
    waiting_ = query;
    hasWaiting_ = true;
    pause_.stop();
    StartWaiting();
}

bool PlaceSearchRunner::IsBusy() const {
    return watcher_.isRunning() || pause_.isActive() || hasWaiting_;
}

void PlaceSearchRunner::StartWaiting() {
    // While a query runs, hasWaiting_ stays set, which is how Collect knows to start the next one.
    if (!hasWaiting_ || watcher_.isRunning()) {
        return;
    }
    hasWaiting_ = false;
    watcher_.setFuture(QtConcurrent::run(Search, waiting_));
}

void PlaceSearchRunner::Collect() {
    const PlaceSearchResult result = watcher_.result();
    // If the pause is still active the user is typing, and its timeout will start the query.
    if (hasWaiting_ && !pause_.isActive()) {
        StartWaiting();
    }
    emit finished(result);
}

}  // namespace kalvero::app
