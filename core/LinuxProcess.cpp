// The programs Velmora starts (the browser's opener), waited for without a shell.
#include "core/Linux.h"

#include <chrono>
#include <thread>
#include <vector>

#include <cerrno>
#include <csignal>
#include <ctime>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velmora::os {

ProgramRun runProgram(const QByteArray& program, const QList<QByteArray>& arguments, int timeoutMs)
{
    QList<QByteArray> words {program};
    words.append(arguments);
    std::vector<char*> argv;
    argv.reserve(static_cast<std::size_t>(words.size()) + 1);
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    ProgramRun run;
    pid_t pid = -1;
    // glibc's posix_spawnp reports a program that cannot be executed (ENOENT, EACCES) as its own result
    if (const int error = ::posix_spawnp(&pid, program.constData(), nullptr, nullptr, argv.data(), environ);
        error != 0) {
        run.error = error;
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            run.outcome = ProgramRun::Outcome::Ended;
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
            run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            return run;
        }
        if (ended < 0 && errno != EINTR) {
            // someone else reaped it: it ended, how is not known
            run.outcome = ProgramRun::Outcome::Ended;
            return run;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        constexpr long PauseNs = 10'000'000L;
        const timespec pause {0, PauseNs};
        ::nanosleep(&pause, nullptr);
    }
    // Left to run (an opener that stays with its browser); reaped when it ends, so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
    run.outcome = ProgramRun::Outcome::Running;
    return run;
}

} // namespace velmora::os
