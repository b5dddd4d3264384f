#include "platform/dao/ReadAhead.h"

#include "platform/dao/RecordsetData.h"

#include <sqlite3.h>

#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool ReadAhead::Sink::cancelled() const
{
    return m_state->cancel.load(std::memory_order_relaxed);
}

void ReadAhead::Sink::setConnection(sqlite3 *db)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->db = db;
    if (db && m_state->cancel)
        sqlite3_interrupt(db);
}

void ReadAhead::Sink::head(qint32 count, std::shared_ptr<RecordsetData> rows)
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->count = count;
        m_state->head = std::move(rows);
        m_state->headReady = true;
    }
    m_state->changed.notify_all();
}

void ReadAhead::Sink::pause()
{
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [&] { return m_state->readOn || m_state->wholeWanted || m_state->cancel; });
}

void ReadAhead::Sink::whole(std::shared_ptr<RecordsetData> rows)
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->whole = std::move(rows);
        m_state->wholeReady = true;
    }
    m_state->changed.notify_all();
}

ReadAhead::ReadAhead(Work work) : m_state(std::make_shared<Sink::State>())
{
    m_thread = std::thread([state = m_state, work = std::move(work)] {
        Sink sink(state);
        std::optional<Failure> failure;
        try {
            work(sink);
        } catch (const Failure &f) {
            failure = f;
        } catch (const std::bad_alloc &) {
            failure = Failure(Failure::OutOfMemory, QStringLiteral("Out of memory"), QStringLiteral("Database"),
                              QStringLiteral("OpenRecordset"));
        } catch (const std::exception &e) {
            failure = Failure(Failure::SqlError, QString::fromUtf8(e.what()), QStringLiteral("Database"),
                              QStringLiteral("OpenRecordset"));
        }
        {
            const std::lock_guard lock(state->mutex);
            if (!state->wholeReady && !failure)
                failure = Failure(Failure::SqlError, QStringLiteral("The read was stopped."),
                                  QStringLiteral("Database"), QStringLiteral("OpenRecordset"));
            if (failure)
                state->failure = std::move(failure);
            state->headReady = true;
            state->wholeReady = true;
        }
        state->changed.notify_all();
#if defined(__GLIBC__)
        // The read's connection, its page cache and the builder's growing blocks were taken in
        // this thread's own pool, which the allocator would keep for the rest of the program.
        malloc_trim(0);
#endif
    });
}

ReadAhead::~ReadAhead()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->cancel = true;
        if (m_state->db)
            sqlite3_interrupt(m_state->db);
    }
    m_state->changed.notify_all();
    m_thread.join();
}

void ReadAhead::waitFor(std::atomic<bool> Sink::State::*ready)
{
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [&] { return ((*m_state).*ready).load(); });
}

bool ReadAhead::done() const
{
    return m_state->wholeReady.load(std::memory_order_acquire);
}

void ReadAhead::readOn()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->readOn = true;
    }
    m_state->changed.notify_all();
}

qint32 ReadAhead::count()
{
    waitFor(&Sink::State::headReady);
    const std::lock_guard lock(m_state->mutex);
    if (!m_state->head && m_state->failure)
        throw *m_state->failure;
    return m_state->count;
}

std::shared_ptr<RecordsetData> ReadAhead::head()
{
    count();
    const std::lock_guard lock(m_state->mutex);
    return m_state->head;
}

std::shared_ptr<RecordsetData> ReadAhead::whole()
{
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->wholeWanted = true;
    }
    m_state->changed.notify_all();
    waitFor(&Sink::State::wholeReady);
    const std::lock_guard lock(m_state->mutex);
    if (m_state->failure)
        throw *m_state->failure;
    return m_state->whole;
}
