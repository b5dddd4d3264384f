#pragma once

#include "platform/core/Failure.h"

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;
class RecordsetData;

// A query result read by a worker thread on a connection of its own while the program goes on.
// The worker hands over the row count with the first rows, then the whole result; a reader waits
// only for what it needs. After the first rows the worker pauses until it is told to read on (the
// window has drawn them: no reader beside it meanwhile) or the rest is asked for. The last owner
// stops the worker (interrupting its query) and waits for it.
class ReadAhead
{
public:
    // The worker's side.
    class Sink
    {
    public:
        bool cancelled() const;
        // The connection the worker reads on, interrupted when the read is cancelled; null before it closes.
        void setConnection(sqlite3 *db);
        void head(qint32 count, std::shared_ptr<RecordsetData> rows);
        // Between the first rows and the rest: returns when the worker is told to read on, the rest
        // is asked for, or the read is cancelled.
        void pause();
        void whole(std::shared_ptr<RecordsetData> rows);

    private:
        friend class ReadAhead;
        struct State;
        explicit Sink(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };
    // Reads and hands over, or throws a Failure.
    using Work = std::function<void(Sink &)>;

    explicit ReadAhead(Work work);
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // Wait for the count and the first rows; throw the worker's failure when it failed before them.
    qint32 count();
    std::shared_ptr<RecordsetData> head();
    // Waits for every row; throws the worker's failure.
    std::shared_ptr<RecordsetData> whole();
    // Ends the worker's pause after the first rows without waiting for the rest.
    void readOn();
    // True once every row is in, or the read failed: whole() returns without waiting.
    bool done() const;

private:
    void waitFor(std::atomic<bool> Sink::State::*ready);
    std::shared_ptr<Sink::State> m_state;
    std::thread m_thread;
};

struct ReadAhead::Sink::State
{
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> cancel{false};
    sqlite3 *db = nullptr;
    // Set under the mutex; done() reads the second without it.
    std::atomic<bool> headReady{false};
    std::atomic<bool> wholeReady{false};
    bool wholeWanted = false;
    bool readOn = false;
    qint32 count = 0;
    std::shared_ptr<RecordsetData> head;
    std::shared_ptr<RecordsetData> whole;
    std::optional<Failure> failure;
};
