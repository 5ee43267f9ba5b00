// The content check of the language tables, run by `undergrid --check-content` (engine::Content::Validate):
// every language asset has a readable table without duplicate keys, every text key that the content uses
// (scenes, templates and data assets that are ILocalizationCollectable) is in the default language's table,
// and every other table has every key of the default one.
#pragma once

namespace engine {
class Content;
class ContentProblems;
}  // namespace engine

namespace game {

void CheckLocalizationContent(engine::Content& content, engine::ContentProblems& problems);

}  // namespace game
