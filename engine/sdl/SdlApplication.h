// The application on SDL: web pages open through SDL's URL opener (the desktop's browser).
#pragma once

#include "engine/core/Application.h"

namespace engine {

class SdlApplication : public Application {
public:
    using Application::Application;
    bool OpenURL(const std::string& url) override;
};

}  // namespace engine
