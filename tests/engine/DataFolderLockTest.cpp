// The data folder's lock: while one process holds it, another copy of the game is refused; it is free again
// once its holder lets go or dies.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/core/DataFolderLock.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using State = engine::DataFolderLock::State;

// What another process finds when it asks for the folder's lock.
State StateInAnotherProcess(const std::filesystem::path& folder) {
    const testing_support::ChildResult r =
        testing_support::RunInChild([&] { return static_cast<int>(engine::DataFolderLock(folder).state()); });
    return r.exited ? static_cast<State>(r.code) : State::Unavailable;
}

TEST(DataFolderLockTest, AnotherProcessIsRefusedWhileTheLockIsHeldAndGetsItOnceReleased) {
    testing_support::TempFolder folder;
    const auto data = folder.path() / "undergrid";  // created by the lock
    {
        engine::DataFolderLock lock(data);
        ASSERT_EQ(lock.state(), State::Held) << lock.error();
        EXPECT_EQ(StateInAnotherProcess(data), State::HeldByAnotherProcess);
    }
    EXPECT_EQ(StateInAnotherProcess(data), State::Held);
}

TEST(DataFolderLockTest, TheLockOfAProcessThatDiesIsFree) {
    testing_support::TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    testing_support::Child holder([&] {
        engine::DataFolderLock lock(folder.path());
        const char held = lock.state() == State::Held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        for (;;) ::pause();
        return 0;
    });
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(held, 'y');
    EXPECT_EQ(engine::DataFolderLock(folder.path()).state(), State::HeldByAnotherProcess);
    holder.Kill();  // killed: no chance to release anything itself
    EXPECT_EQ(holder.Wait().signal, SIGKILL);
    EXPECT_EQ(engine::DataFolderLock(folder.path()).state(), State::Held);
}

}  // namespace
