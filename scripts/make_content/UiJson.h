// Building blocks of the UI templates the content script writes: objects, rectangles, texts, labels with a
// text key, images and buttons, in the game's template format.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace make_content {

using Json = nlohmann::ordered_json;

inline Json Object(const std::string& name, Json components = Json::array(), Json children = Json::array()) {
    Json o;
    o["name"] = name;
    o["components"] = std::move(components);
    if (!children.empty()) o["children"] = std::move(children);
    return o;
}

// A rectangle anchored at one point of its parent (anchor = pivot), or stretched with a margin when
// `stretch` is set (size then is the size's change).
inline Json Rect(float ax, float ay, float x, float y, float w, float h) {
    return {{"type", "RectTransform"}, {"anchorMin", {ax, ay}}, {"anchorMax", {ax, ay}}, {"pivot", {ax, ay}},
            {"position", {x, y}}, {"size", {w, h}}};
}
inline Json Fill(float inset = 0) {
    return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 0.5}},
            {"position", {0, 0}}, {"size", {-2 * inset, -2 * inset}}};
}

inline Json Text(const std::string& text, int size, const std::string& align, const std::string& valign,
                 const std::string& color, bool wrap = true) {
    return {{"type", "Text"}, {"text", text},           {"fontSize", size}, {"align", align},
            {"verticalAlign", valign}, {"color", color}, {"wrap", wrap}};
}

// A text that shows its key's text in the player's language.
inline Json Labelled(Json object, const std::string& key) {
    object["components"].push_back({{"type", "TextLabel"}});
    object["components"].push_back({{"type", "StaticLocalizedTextCollector"}, {"lc_name", key}});
    return object;
}

// An image; pictures keep their aspect, panels and buttons (`Panel`) stretch over their rectangle.
inline Json Image(const std::string& sprite, bool raycast = false, const std::string& color = "") {
    Json i = {{"type", "Image"}, {"preserveAspect", true}, {"raycastTarget", raycast}};
    if (!sprite.empty()) i["sprite"] = sprite;
    if (!color.empty()) i["color"] = color;
    return i;
}

inline Json Panel(const std::string& sprite, bool raycast = true) {
    Json i = Image(sprite, raycast);
    i["preserveAspect"] = false;
    return i;
}

inline bool WriteJsonFile(const std::filesystem::path& file, const Json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << j.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace make_content
