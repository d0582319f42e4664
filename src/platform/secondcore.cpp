/*
 * Runs two pieces of work at once by lending one of them to a single long-lived thread.
 * SecondCore::split cuts a range in halves for SecondCore::run, which passes the second part to
 * the Worker and does the first itself. The handshake is m_job: the caller sets it under m_mutex,
 * the worker clears it once the job has ended, and the caller waits for that. When the worker
 * cannot take the job, both parts run in turn on the caller.
 */
#include "platform/secondcore.h"

#include "platform/fpuprecision.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace vortella {

namespace {

class Worker
{
public:
    Worker()
    {
        if (std::thread::hardware_concurrency() < 2)
            return;
        try {
            m_thread = std::thread([this] { loop(); });
        } catch (const std::system_error &) {
            // no thread to be had: everything runs on the caller's
        }
    }

    ~Worker()
    {
        if (!m_thread.joinable())
            return;
        {
            // Set under the lock, so the worker cannot miss it between testing its condition and
            // going to sleep.
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    bool running() const { return m_thread.joinable(); }

    // Runs job on the worker while first runs here; false (nothing run) when the worker is
    // taken by another caller.
    bool run(const std::function<void()> &first, const std::function<void()> &job,
             std::exception_ptr &firstFailed, std::exception_ptr &jobFailed)
    {
        // Held until return, so m_job and m_failed serve one caller at a time; a second caller is
        // turned away instead of waiting.
        std::unique_lock claim(m_claim, std::try_to_lock);
        if (!claim.owns_lock() || !running())
            return false;
        {
            const std::lock_guard lock(m_mutex);
            m_job = &job;
            m_failed = nullptr;
        }
        m_wake.notify_one();
        // A failure is kept until the worker has finished, since m_job points at the caller's
        // function object, which must outlive the job.
        try {
            first();
        } catch (...) {
            firstFailed = std::current_exception();
        }
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_job == nullptr; });
        jobFailed = m_failed;
        return true;
    }

private:
    void loop()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_quit || m_job != nullptr; });
            if (m_quit)
                return;
            const std::function<void()> *job = m_job;
            // The job runs unlocked, while m_job stays set to show that it has not ended.
            lock.unlock();
            std::exception_ptr failed;
            // A thread the system started may round long double to 53 bits (Windows does).
            ensureExtendedPrecision();
            try {
                (*job)();
            } catch (...) {
                failed = std::current_exception();
            }
            lock.lock();
            m_failed = failed;
            m_job = nullptr;
            m_done.notify_one();
        }
    }

    std::mutex m_claim;  // one caller at a time
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void()> *m_job = nullptr;
    std::exception_ptr m_failed;
    bool m_quit = false;
    std::thread m_thread;
};

Worker &worker()
{
    static Worker w;
    return w;
}

} // namespace

bool SecondCore::available()
{
    return worker().running();
}

void SecondCore::run(const std::function<void()> &first, const std::function<void()> &second)
{
    std::exception_ptr firstFailed, secondFailed;
    if (!worker().run(first, second, firstFailed, secondFailed)) {
        try {
            first();
        } catch (...) {
            firstFailed = std::current_exception();
        }
        // Without the worker, a failed first part keeps the second from starting.
        if (!firstFailed)
            second();
    }
    if (firstFailed)
        std::rethrow_exception(firstFailed);
    if (secondFailed)
        std::rethrow_exception(secondFailed);
}

void SecondCore::split(std::size_t count, std::size_t minimum,
                       const std::function<void(std::size_t, std::size_t)> &work)
{
    if (count < minimum || count < 2 || !available()) {
        work(0, count);
        return;
    }
    // With an odd count the worker gets the extra item: 7 splits into [0, 3) and [3, 7).
    const std::size_t half = count / 2;
    run([&] { work(0, half); }, [&] { work(half, count); });
}

} // namespace vortella
