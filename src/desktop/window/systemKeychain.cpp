/*
 * Stores secrets in the desktop's keyring when it answers, and in `fallback_` otherwise.
 * `inService_` records which keys the keyring holds, and `get` goes by that record to choose where
 * to look. `fetched_` remembers what was read or written since the start. Reads and writes wait in
 * a nested event loop, so other Qt events can run before `get` or `set` returns.
 */
#include "desktop/window/systemKeychain.h"

#include "base/lists.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace pikora::desktop {
namespace {

using namespace std::chrono_literals;

constexpr auto serviceName = "Pikora";
/// A write has the file to fall back on; a read may have to wait for the user to unlock the keyring.
constexpr auto writePatience = 2s;
constexpr auto readPatience = 20s;

// The bus is found by its variable or, failing that, by its usual socket in the runtime folder.
bool hasSessionBus() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
           QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
}

/// The job deletes itself once it has finished, however late that is.
template <class Job>
Job* newJob(const QString& entry) {
    auto* job = new Job(serviceName);
    job->setKey(entry);
    return job;
}

/// Calls `onSuccess` before returning, or not at all.
void await(QKeychain::Job* job, std::chrono::seconds patience, const std::function<void()>& onSuccess) {
    QEventLoop waiting;
    // `waiting` is the connection's context, so a job that finishes after the timeout no longer
    // reaches this lambda or the locals it refers to.
    QObject::connect(job, &QKeychain::Job::finished, &waiting, [&] {
        if (job->error() == QKeychain::NoError)
            onSuccess();
        waiting.quit();
    });
    QTimer::singleShot(patience, &waiting, &QEventLoop::quit);
    job->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

SystemKeychain::SystemKeychain(const std::filesystem::path& dataFolder)
    : dataFolder_(dataFolder), fallback_(dataFolder), inService_(dataFolder / "keychain.json") {}

std::optional<std::string> SystemKeychain::get(const std::string& key) {
    if (!inService_.get(key).isTrue() || !hasSessionBus())
        return fallback_.get(key);
    if (const auto* known = valueAt(fetched_, key))
        return *known;
    auto* job = newJob<QKeychain::ReadPasswordJob>(entryName(key));
    await(job, readPatience, [&] { fetched_[key] = job->textData().toStdString(); });
    // The lookup leaves an entry even when the read failed or ran out of time, so the next `get`
    // does not wait up to 20 seconds again.
    return fetched_[key];
}

bool SystemKeychain::set(const std::string& key, const std::string& secret) {
    bool stored = false;
    if (hasSessionBus()) {
        auto* job = newJob<QKeychain::WritePasswordJob>(entryName(key));
        job->setTextData(QString::fromStdString(secret));
        await(job, writePatience, [&] { stored = true; });
    }
    // Clearing the mark sends later reads to `fallback_`, even if the keyring completes the write
    // after the wait is over.
    if (!stored)
        return inService_.set({{key, Json()}}) && fallback_.set(key, secret);
    fetched_[key] = secret;
    fallback_.remove(key);
    return inService_.set({{key, true}});
}

void SystemKeychain::remove(const std::string& key) {
    fallback_.remove(key);
    fetched_.erase(key);
    inService_.set({{key, Json()}});
    // Nobody waits for the deletion; with the mark cleared, `get` no longer asks the keyring for
    // this key.
    if (hasSessionBus())
        newJob<QKeychain::DeletePasswordJob>(entryName(key))->start();
}

QString SystemKeychain::entryName(const std::string& key) const {
    // The folder is part of the name, so two data folders keep separate entries: /data/one and
    // `token` give /data/one/token.
    return QString::fromStdString((dataFolder_ / key).string());
}

} // namespace pikora::desktop
