// Forked children and programs run for tests.
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "tests/support/TempFolder.h"

namespace testing_support {

namespace {

// Runs test code or programs in forked children and turns their wait status into a ChildResult.
// RunInChild forks and collects in one call, Child keeps the process open between the two, and
// RunProgram replaces the forked copy with a program. A body works on a copy of the test's memory,
// so only its exit code comes back.
ChildResult FromStatus(int status) {
    ChildResult r;
    r.exited = WIFEXITED(status);
    if (r.exited) r.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

int Fork(const std::function<int()>& body, unsigned timeoutSeconds) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (timeoutSeconds) ::alarm(timeoutSeconds);
        // _exit: the child must not run the test framework's or the sanitizers' end-of-process work twice.
        ::_exit(body());
    }
    return pid;
}

ChildResult Collect(int pid) {
    int status = 0;
    // A signal handled by the test process can interrupt the wait, which is then simply repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return FromStatus(status);
}

}  // namespace

ChildResult RunInChild(const std::function<int()>& body, unsigned timeoutSeconds) {
    return Collect(Fork(body, timeoutSeconds));
}

Child::Child(const std::function<int()>& body) : pid_(Fork(body, 0)) {}

Child::~Child() {
    if (!done_) {
        Kill();
        Wait();
    }
}

bool Child::Running() {
    if (done_) return false;
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child runs. A child can be collected only once, so
    // its result is kept.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    result_ = FromStatus(status);
    done_ = true;
    return false;
}

ChildResult Child::Wait() {
    if (!done_) {
        result_ = Collect(pid_);
        done_ = true;
    }
    return result_;
}

void Child::Kill() {
    // Once collected, the pid may belong to another process, so no signal is sent.
    if (!done_) ::kill(pid_, SIGKILL);
}

ChildResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& environment) {
    TempFolder output;
    const std::string outPath = (output.path() / "out").string(), errPath = (output.path() / "err").string();
    ChildResult r = RunInChild([&] {
        // Set in the child only; the test's own environment stays unchanged.
        for (auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        // Reached only when execv fails.
        return 127;
    });
    r.out = output.Read("out");
    r.err = output.Read("err");
    return r;
}

}  // namespace testing_support
