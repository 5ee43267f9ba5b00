// The game executable: `undergrid` plays; `undergrid --check-content` only loads and checks all content.
#include <cstdio>
#include <cstring>

#include "app/GameApp.h"

int main(int argc, char** argv) {
    const auto folder = app::FindContentFolder(argv[0]);
    if (argc > 1 && std::strcmp(argv[1], "--check-content") == 0) return app::CheckContent(folder);
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s [--check-content]\n", argv[0]);
        return 2;
    }

    auto content = app::LoadContent(folder);
    if (!content) return 1;
    return app::Play(*content);
}
