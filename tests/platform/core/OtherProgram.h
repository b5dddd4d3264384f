#pragma once

#include <functional>

#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Another program, for tests that need two: a forked child runs `setUp` (true: it is ready), then
// runs `onRequest` for every request() of the test, and `tearDown` when told to go by stop() (or
// nothing when killed). Exceptions in the child count as a failed set-up.
class OtherProgram
{
public:
    OtherProgram() = default;
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;
    ~OtherProgram() { stop(true); }

    bool start(const std::function<bool()> &setUp, const std::function<void()> &onRequest = {},
               const std::function<void()> &tearDown = {})
    {
        int up[2], down[2];
        if (pipe(up) != 0 || pipe(down) != 0)
            return false;
        m_pid = fork();
        if (m_pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            char ok = '0';
            try {
                ok = setUp() ? '1' : '0';
                (void)!::write(up[1], &ok, 1);
                char c;
                while (ok == '1' && ::read(down[0], &c, 1) == 1) {
                    if (onRequest)
                        onRequest();
                    (void)!::write(up[1], &ok, 1);
                }
                if (tearDown)
                    tearDown();
            } catch (...) {
                (void)!::write(up[1], &ok, 1);
            }
            _exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        m_toChild = down[1];
        m_fromChild = up[0];
        char ok = 0;
        return ::read(m_fromChild, &ok, 1) == 1 && ok == '1';
    }
    // Has the child run onRequest once; true when it answered.
    bool request()
    {
        char c = 'r';
        return ::write(m_toChild, &c, 1) == 1 && ::read(m_fromChild, &c, 1) == 1;
    }
    // Tells the child to go (or kills it) and waits for its end.
    void stop(bool kill = false)
    {
        if (m_pid <= 0)
            return;
        if (kill)
            ::kill(m_pid, SIGKILL);
        ::close(m_toChild);
        ::close(m_fromChild);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
};
