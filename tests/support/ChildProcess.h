// Other processes for a test: a function run in a forked child, or a program of the build run with its output
// captured. Tests of what two copies of the game do to one data folder, or of what a process limit does,
// need a process of their own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct ChildResult {
    bool exited = false;  // ended by returning or exiting, not by a signal
    int code = -1;        // the exit code when it exited
    int signal = 0;       // the signal that ended it otherwise
    std::string out;      // what a program wrote on stdout and stderr (RunProgram)
    std::string err;
};

// Runs `body` in a forked child whose exit code is what body returns; a child still running after
// `timeoutSeconds` is ended by SIGALRM (so a hang fails the test instead of stopping the suite).
ChildResult RunInChild(const std::function<int()>& body, unsigned timeoutSeconds = 60);

// A forked child that runs `body` until the test ends it; `Wait` or the destructor collect it.
class Child {
public:
    explicit Child(const std::function<int()>& body);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool Running();  // false once it has ended (its result is then kept)
    ChildResult Wait();
    void Kill();

private:
    int pid_ = -1;
    bool done_ = false;
    ChildResult result_;
};

// Runs a program with arguments and extra environment variables; returns its exit status and output.
ChildResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& environment = {});

}  // namespace testing_support
