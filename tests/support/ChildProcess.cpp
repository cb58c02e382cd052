/*
 * Runs a test callback in a forked child and brings the text it returns back to the parent through
 * a pipe. The child may first drop to the NOBODY ids, then writes the callback's UTF-8 text and
 * exits. The parent reads until end of file, reaps the child with waitpid, and answers the text,
 * or a bracketed message when setup or the child fails. runInChildAs wraps the callback so the
 * child sets its groups, gid and uid before working, and exits with status 3 if any of those calls
 * fails.
 */
#include "ChildProcess.h"

#include <QByteArray>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vlt::test {

namespace {

constexpr uid_t NOBODY = 65534;

void writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

}  // namespace

QString runInChildAs(const ChildUser& user, const std::function<QString()>& work)
{
    return runInChild([&user, &work] {
        if (setgroups(user.groups.size(), user.groups.data()) != 0 || setresgid(user.gid, user.gid, user.gid) != 0 ||
            setresuid(user.uid, user.uid, user.uid) != 0)
            _exit(3);
        return work();
    });
}

QString runInChild(const std::function<QString()>& work, bool asUnprivilegedUser)
{
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = fork();
    if (child < 0)
        return QStringLiteral("<no fork>");
    if (child == 0) {
        ::close(channel[0]);
        // The gid is changed before the uid because once the process is no longer root, setgid
        // would be refused.
        if (asUnprivilegedUser && geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
            _exit(3);
        writeAll(channel[1], work().toUtf8());
        _exit(0);
    }
    ::close(channel[1]);
    QByteArray output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<child failed with status %1>").arg(status);
    return QString::fromUtf8(output);
}

}  // namespace vlt::test
