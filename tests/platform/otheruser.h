#pragma once

// Runs a piece of a test as the unprivileged user nobody, for refusals that root never meets
// (root writes any file). Root drops its rights in a child process; anyone else runs as
// themselves, already without them. Systems without POSIX users give no answer (the test
// skips the case).

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#if !defined(_WIN32)
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#endif

namespace vortella::testing {

#if defined(_WIN32)
inline std::optional<QByteArray> runAsNobody(const std::function<QByteArray()> &)
{
    return std::nullopt;
}
#else
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNoGroup = 65534;

// Gives up root's rights for good; false when that failed.
inline bool becomeNobody()
{
    return ::geteuid() != 0
           || (::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0);
}

// body's answer, or nothing when the rights could not be dropped or the child failed.
inline std::optional<QByteArray> runAsNobody(const std::function<QByteArray()> &body)
{
    if (::geteuid() != 0)
        return body();
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        if (!becomeNobody())
            ::_exit(2);
        const QByteArray answer = body();
        const bool written = ::write(fds[1], answer.constData(), size_t(answer.size())) == answer.size();
        // No destructors or leak checks of the parent's state in the child.
        ::_exit(written ? 0 : 3);
    }
    ::close(fds[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}
#endif

} // namespace vortella::testing
