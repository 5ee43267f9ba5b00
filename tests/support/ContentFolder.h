// A temporary content folder that loads on its own: a project whose boot scene, "Empty", has no objects. A
// test writes the asset files it checks (under "assets/") and opens the folder with engine::Content.
#pragma once

#include "tests/support/TempFolder.h"

namespace testing_support {

class ContentFolder : public TempFolder {
public:
    ContentFolder() {
        Write("project.json", R"({"bootScene": "Empty"})");
        Write("scenes/Empty.json", R"({"objects": []})");
    }
};

}  // namespace testing_support
