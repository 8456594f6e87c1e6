/*
 * Runs atlas searches in the background, one after another, and reports each by signal. Timer,
 * waiting text and flag belong to the object's own thread, while the atlas is used by the running
 * query.
 */
#include "app/place_search_runner.h"

#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "chart/atlas_location.h"

namespace kalvero::app {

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
    if (!hasWaiting_ || watcher_.isRunning()) {
        return;
    }
    hasWaiting_ = false;
    // The text is captured by value because waiting_ may be overwritten while the query runs.
    // Capturing `this` relies on the destructor waiting for the query.
    watcher_.setFuture(QtConcurrent::run([this, query = waiting_] { return Search(query); }));
}

PlaceSearchResult PlaceSearchRunner::Search(const QString& query) {
    PlaceSearchResult result;
    result.query = query;
    try {
        // Needs no lock, since StartWaiting never starts a second query beside a running one. If
        // opening fails, atlas_ stays null and the next query tries again.
        if (!atlas_) {
            atlas_ = std::make_unique<chart::Atlas>(chart::DefaultAtlasPath());
        }
        result.places = atlas_->Search(query.toStdString(), kMaxMatches);
    } catch (const std::exception& error) {
        result.error = QString::fromStdString(error.what());
    }
    return result;
}

void PlaceSearchRunner::Collect() {
    // Taken before StartWaiting, which gives the watcher a new future.
    const PlaceSearchResult result = watcher_.result();
    if (hasWaiting_ && !pause_.isActive()) {
        StartWaiting();
    }
    emit finished(result);
}

}  // namespace kalvero::app
