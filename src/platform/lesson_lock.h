#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QTimer>
#include <chrono>

namespace platform {

// The lock one running lesson holds in its folder ("QUARN.LCK"), so two runs of the
// same account (two computers of a room on one share, or twice on one computer) never
// replace each other's files. QLockFile alone knows whether its holder is alive only
// on the holder's own computer; for a holder elsewhere the file's modification time
// is kept fresh by a slow heartbeat, and a lock without one for kStaleTime is stale.
// So a crashed run blocks its own computer not at all and another for kStaleTime at most.
class LessonLock final {
public:
    static constexpr std::chrono::milliseconds kHeartbeat{30'000};
    static constexpr std::chrono::milliseconds kStaleTime{120'000};

    // Who holds the lock: as its holder wrote it when it took it.
    struct Holder {
        QString host;
        qint64 pid = 0;
        QDateTime since;  // invalid when the lock does not say
    };

    enum class Outcome {
        Taken,
        HeldByAnother,  // holder() says who
        NotTaken,       // the folder does not let it be made, or a link stands there: error() says why
    };

    explicit LessonLock(const QString &path);
    ~LessonLock();
    LessonLock(const LessonLock &) = delete;
    LessonLock &operator=(const LessonLock &) = delete;

    // Takes the lock, or says who holds it. A stale lock is taken over.
    Outcome take();
    bool isTaken() const { return lock_.isLocked(); }
    const Holder &holder() const { return holder_; }
    const QString &error() const { return error_; }
    // Lets go of the lock (also done by the destructor).
    void release();

    // The heartbeat's tick: the lock file's time becomes now.
    void heartbeat();

private:
    bool appendStartTime();
    void readHolder();

    QString path_;
    QLockFile lock_;
    QTimer heartbeat_;
    Holder holder_;
    QString error_;
};

}  // namespace platform
