// Answers of a platform service delivered on a later frame.
#include "engine/core/NextFrameAnswers.h"

namespace engine {

void NextFrameAnswers::DeliverAnswers() {
    std::vector<std::function<void()>> due;
    due.swap(posted_);
    for (auto& answer : due) answer();
}

}  // namespace engine
