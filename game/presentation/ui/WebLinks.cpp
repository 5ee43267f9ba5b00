// The game's web pages and the buttons that open them.
#include "game/presentation/ui/WebLinks.h"

#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/foundation/localization/MainLocalizationController.h"

namespace game {

namespace {

// Opens a web page through WebLinks::Open when the address equals one in the shared links asset
// and is https. A button click runs OpenPage, which takes the address from the derived class and
// passes it to that check. The social button also shows or hides its own object as the language
// changes.
bool IsHttps(const std::string& url) {
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

}  // namespace

void WebLinks::Read(engine::FieldReader& r) {
    r.Field("communityChat", communityChat);
    r.Field("storePage", storePage);
    r.Field("socialPage", socialPage);
}

void WebLinks::Validate(engine::ContentProblems& problems) const {
    // An empty address is accepted here and stands for a page that is not set.
    for (auto [field, url] : {std::pair{"communityChat", &communityChat}, std::pair{"storePage", &storePage},
                              std::pair{"socialPage", &socialPage}})
        if (!url->empty() && !IsHttps(*url)) problems.Add(file, id, field, "a web page must be an https address");
}

bool WebLinks::IsListed(const std::string& url) const {
    // The https test also stops an empty address from matching a field that is empty.
    return IsHttps(url) && (url == communityChat || url == storePage || url == socialPage);
}

const WebLinks* WebLinks::Shared(const engine::World& world) {
    return world.content().assets().Get<WebLinks>(kSharedId);
}

bool WebLinks::Open(engine::World& world, const std::string& url) {
    const WebLinks* links = Shared(world);
    if (!links || !links->IsListed(url)) {
        engine::Log::Error("Refused to open a web page that the game does not list: \"" + url + "\"");
        return false;
    }
    engine::Application* app = world.Service<engine::Application>();
    return app && app->OpenURL(url);
}

void WebPageButton::Start() {
    button_ = GetComponent<engine::Button>();
    if (button_) button_->onClick.Add(*this, [this] { OpenPage(); });
}

void WebPageButton::OpenPage() {
    const WebLinks* links = WebLinks::Shared(world());
    // With no links asset an empty address is passed on, so Open logs the refusal and nothing
    // opens.
    WebLinks::Open(world(), links ? Address(*links) : std::string());
}

void SocialPageButton::Read(engine::FieldReader& r) {
    r.Field("ru_data", ru_data);
}

void SocialPageButton::Start() {
    MainLocalizationController::OnReload.Add(*this, [this](const LocalizationData* l) { OnReload(l); });
    WebPageButton::Start();
    // Sets the first state from the current language, without waiting for a reload.
    OnReload(MainLocalizationController::GetCurentData());
}

void SocialPageButton::OnReload(const LocalizationData* localizationData) {
    // Compares asset pointers, not language names. The test of ru_data keeps the button hidden
    // when no language is set, even if the current data is null.
    gameObject().SetActive(ru_data && localizationData == ru_data.Get());
}

ENGINE_ASSET(WebLinks);
ENGINE_COMPONENT(CommunityChatButton);
ENGINE_COMPONENT(OpenStorePage);
ENGINE_COMPONENT(SocialPageButton);

}  // namespace game
