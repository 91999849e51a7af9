#ifndef QUARIX_TESTS_ORDINARYUSER_H
#define QUARIX_TESTS_ORDINARYUSER_H

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarix::test {

// Runs action in a child process as an ordinary user, whom file permissions
// stop: this process's own user, or, where the tests run as root, the user
// "nobody", to whom folder is given first. Returns the texts action returned,
// or one text that says how the child ended when it did not return them.
// The child ends without running any destructor of this process's objects.
inline QStringList runAsOrdinaryUser(const QString& folder, const std::function<QStringList()>& action)
{
    const bool root = geteuid() == 0;
    const passwd* nobody = root ? getpwnam("nobody") : nullptr;
    const uid_t user = nobody ? nobody->pw_uid : 65534;
    const gid_t group = nobody ? nobody->pw_gid : 65534;
    if (root && chown(QFile::encodeName(folder).constData(), user, group) != 0)
        return {QStringLiteral("cannot give the folder to the ordinary user")};
    int channel[2];
    if (pipe(channel) != 0)
        return {QStringLiteral("no pipe to the child")};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (root && (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0))
            _exit(2);
        const QByteArray said = action().join(QChar(0)).toUtf8();
        for (qint64 written = 0; written < said.size();) {
            const auto left = static_cast<size_t>(said.size() - written);
            const ssize_t part = write(channel[1], said.constData() + written, left);
            if (part <= 0)
                _exit(3);
            written += part;
        }
        _exit(0);
    }
    close(channel[1]);
    QByteArray heard;
    char buffer[4096];
    for (ssize_t part; (part = read(channel[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, static_cast<int>(part));
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return {QStringLiteral("no child")};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {QStringLiteral("the child ended with status %1").arg(status)};
    return QString::fromUtf8(heard.constData(), heard.size()).split(QChar(0));
}

} // namespace quarix::test

#endif
