// The web pages the game may open in the system's browser, as configuration (content/assets/links/): the
// community chat, the game's store page and its social-network page. Only an https address listed here is
// ever opened; anything else is refused with a log line.
//   {"type": "WebLinks", "id": "links/WebLinks", "communityChat": "https://...", "storePage": "https://...",
//    "socialPage": "https://..."}
// The buttons: CommunityChatButton, OpenStorePage and SocialPageButton (shown only in its language), each
// bound to the button on its own object.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class LocalizationData;

class WebLinks : public engine::DataAsset {
public:
    static constexpr const char* kSharedId = "links/WebLinks";

    std::string communityChat, storePage, socialPage;

    void Read(engine::FieldReader& r) override;
    void Validate(engine::ContentProblems& problems) const override;
    bool IsListed(const std::string& url) const;

    // Opens the address through the application when the content's links list it as an https page; logs
    // the refusal otherwise. True when it was opened.
    static bool Open(engine::World& world, const std::string& url);
    // The content's links, or null.
    static const WebLinks* Shared(const engine::World& world);
};

// A button of one of the game's pages: bound, when it starts, to the button on its own object.
class WebPageButton : public engine::Component {
protected:
    void Start() override;
    // The page this button opens.
    virtual std::string Address(const WebLinks& links) const = 0;
    void OpenPage();
    engine::Ref<engine::Button> button_;
};

class CommunityChatButton : public WebPageButton {
protected:
    std::string Address(const WebLinks& links) const override { return links.communityChat; }
};

class OpenStorePage : public WebPageButton {
protected:
    std::string Address(const WebLinks& links) const override { return links.storePage; }
};

// The social-network page, offered only to players of one language (`ru_data`): the button shows while
// that language is the game's and hides as soon as another is chosen.
class SocialPageButton : public WebPageButton {
public:
    engine::AssetRef<LocalizationData> ru_data;

    void Read(engine::FieldReader& r) override;
    void OnReload(const LocalizationData* localizationData);

protected:
    void Start() override;
    std::string Address(const WebLinks& links) const override { return links.socialPage; }
};

}  // namespace game
