// The in-game book's content: a board picture and a page for every room kind, a page for every item, the
// contents pages, the options and menu pages, the tutorial's lesson pages, the book's view and controller
// (templates/book/Book.json, with its chapters) and the page map of the room kinds (assets/book/RoomPages).
// The items are the catalogue's. The pages' texts are language keys: "RoomType_Name_" / "Book_Room_" + a
// kind, "Item_Name_" / "Item_Desc_" + an item, "Book_Lesson_<name>_Title" and "_Text", and the book's own.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "scripts/make_content/BoardPictures.h"
#include "scripts/make_content/Content.h"
#include "scripts/make_content/UiJson.h"

namespace make_content {

namespace {

using Facing = BoardPicture::Facing;

// Builds the book from three lists, the room kinds and lessons written here and the items read
// from the catalogue, and saves it as sprites and JSON. MakeBookContent runs it all: small helpers
// make the parts of a page, a function for each sort of page joins them, and BookTemplate lists
// the pages by chapter. Page numbers are positions in a chapter, so the order in BookTemplate, the
// ids in RoomPages and the numbers on the item entries must change together. Names tie the rest: a
// kind's or item's name is part of its page file, its sprite and its text keys.
struct Kind {
    std::string name;  // the kind's typeName and asset name
    // Chooses only the tag line of the page. The picture has a `secret` of its own that defaults
    // to true, so a kind that is shown has to say false in both places.
    bool secret;
    BoardPicture picture;
};

// In the book's order: the rooms that are shown, then the secret rooms in the order the tutorial teaches.
const std::vector<Kind> kKinds = {
    {"Start", false, {{"#######", "###o###", "##oXo##", "###o###", "#######"}, Facing::doors, false, {120, 196, 110, 255}}},
    {"Ordinary", false, {{"#######", "#oXoo##", "#o#oo##", "#oSo###", "#######"}, Facing::doors, false, {240, 228, 200, 255}}},
    {"Boss", false, {{"#######", "#Soooo#", "#####X#", "#######", "#######"}, Facing::doors, false, {176, 58, 46, 255}}},
    {"Guardian", false, {{"#######", "#X###B#", "#ooSoo#", "#######", "#######"}, Facing::doors, false, {196, 96, 40, 255}}},
    {"Treasure", false, {{"#######", "#Sooo##", "###oX##", "#######", "#######"}, Facing::doors, false, {230, 190, 70, 255}}},
    {"Shop", false, {{"#######", "##XoS##", "####o##", "#######", "#######"}, Facing::doors, false, {90, 160, 210, 255}}},
    {"Sacrifice", false, {{"#######", "#Bo#oX#", "#oooo##", "##S####", "#######"}, Facing::doors, false, {150, 90, 170, 255}}},
    {"Library", false, {{"#######", "#Sooo##", "#o#oX##", "#######", "#######"}, Facing::doors, false, {110, 130, 200, 255}}},
    {"Secret", true, {{"#######", "##o#o##", "#ooXoo#", "##oSo##", "#######"}}},
    {"StarterSecret", true, {{"#######", "#######", "#XoSoo#", "#####o#", "#######"}}},
    {"SuperSecret", true, {{"#######", "#Sooo##", "####o##", "####oX#", "#######"}}},
    {"BlockedSecret", true, {{"#######", "##o#o##", "##oXo##", "##o#o##", "##oSo##"}, Facing::walls}},
    {"RedSecret", true, {{"#######", "##ooo##", "#oo#oo#", "##oXo##", "###S###"}}},
    {"Angel", true, {{"#######", "#Bo#oo#", "#o###o#", "#oooXA#", "#######"}}},
    {"Devil", true, {{"#######", "#BoXoo#", "#o#o#o#", "#ooooA#", "#######"}}},
    {"BlackMarket", true, {{"#######", "#ToooH#", "##oXo##", "###S###", "#######"}}},
    {"Outsider", true, {{"#######", "#xoooX#", "#o#o###", "##So###", "#######"}}},
    {"UltraSecret", true, {{"#######", "#xooox#", "#ooXoo#", "#xoSox#", "#######"}}},
    {"Boulder", true, {{"#######", "#SoooX#", "#o#####", "#o#####", "#######"}}},
    {"Mirror", true, {{"#######", "#ooooo#", "#o###o#", "#SooXo#", "#######"}}},
    {"ErrorRoom", true, {{"#######", "##oXo##", "#oo#oo#", "##oSx##", "#######"}}},
};

// An item of the catalogue: its name (text keys and picture) and its kind: active, trinket or passive.
struct ItemInfo {
    std::string name;
    bool active = false;
    bool trinket = false;

    // The text key of the item's kind line.
    std::string KindKey() const {
        // Trinket is tested first, so an item flagged as both trinket and active is listed as a
        // trinket.
        return trinket ? "ItemType_Trinket" : active ? "ItemType_ActiveItem" : "ItemType_PassiveItem";
    }
};

// The catalogue's items in its order, read from their templates.
bool ReadItems(const std::filesystem::path& content, std::vector<ItemInfo>& items) {
    // With exceptions off, a missing or malformed file gives a discarded value, which is tested
    // below instead of being caught.
    std::ifstream in(content / "assets/items/Catalogue.json");
    const Json catalogue = Json::parse(in, nullptr, false);
    if (catalogue.is_discarded()) return false;
    for (const auto& id : catalogue.value("items", Json::array())) {
        const std::string path = id.get<std::string>();
        std::ifstream file(content / "templates" / (path + ".json"));
        const Json tmpl = Json::parse(file, nullptr, false);
        // One unreadable template fails the whole read, since leaving its item out would quietly
        // shift the page numbers of those after it.
        if (tmpl.is_discarded()) return false;
        // A template without an Item component adds nothing, so an item's index counts the items
        // found and not the ids in the catalogue.
        for (const auto& component : tmpl.value("components", Json::array()))
            if (component.value("type", "") == "Item")
                items.push_back({component.value("Name", ""), component.value("isUseItem", false),
                                 component.value("isTrinket", false)});
    }
    // An empty catalogue counts as a failure, so the later steps can rely on at least one item and
    // one contents page.
    return !items.empty();
}

// Ten rows of two. The last row starts 578 below the page's top and ends at 630, within the page's
// height of 740.
constexpr size_t kEntriesPerContentsPage = 20;

// The tutorial's lessons, in the order the tutorial adds them; a picture of the board or an item, or none.
struct Lesson {
    // `picture` is a whole sprite id, and an empty one gives the lesson a page of text alone.
    std::string name, picture;
};
// Dig and Counters have pictures drawn for them in MakeBookContent. The room pictures are those of
// the kinds' pages, so renaming such a kind means changing its lesson here as well.
const std::vector<Lesson> kLessons = {{"Look", ""},
                                      {"Dig", "sprites/book/lessons/Dig"},
                                      {"Counters", "sprites/book/lessons/Counters"},
                                      {"Doors", "sprites/book/rooms/Secret"},
                                      {"Walls", "sprites/book/rooms/BlockedSecret"},
                                      {"Neighbours", "sprites/book/rooms/SuperSecret"},
                                      {"Items", "sprites/items/Bomb"},
                                      {"Flags", "sprites/flags/FlagRed"}};

// Gold is for titles, paper for body text and entry names, dim for tags and page numbers, and ink
// for the labels on buttons.
const char* kGold = "#ffe080";
const char* kPaper = "#f4eee0";
const char* kDim = "#b8b0a0";
const char* kInk = "#2a2420";

// `extra` must be an array of components even when there is just one: looping over a bare object
// would append its values instead of the object.
Json Page(const std::string& name, Json children, Json extra = Json::array()) {
    Json components = {Fill(), {{"type", "SecretBookPage"}}};
    for (auto& c : extra) components.push_back(c);
    return Object(name, components, std::move(children));
}

// A title moved to the right makes room for an icon and is aligned left; at x = 0 it is centred
// over the page's full width of 492. With x = 72 and width 412 it ends at 484, 8 short of the
// edge.
Json Title(const std::string& key, float x = 0, float width = 492) {
    return Labelled(Object("Title", {Rect(0, 1, x, -6, width, 40), Text("", 28, x > 0 ? "left" : "center", "middle", kGold, false)}),
                    key);
}

// The width of 468 leaves a margin of 12 on both sides of the page.
Json Body(const std::string& key, float top, float height, int size = 21) {
    return Labelled(Object("Body", {Rect(0, 1, 12, top, 468, height), Text("", size, "left", "top", kPaper)}), key);
}

Json Picture(const std::string& sprite, float top, float width, float height) {
    return Object("Picture", {Rect(0.5f, 1, 0, top, width, height), Image(sprite)});
}

// The pictures in kKinds are 7 by 5 cells, 224 by 160 pixels, so 448 by 320 shows them at exactly
// twice their size. The picture ends 400 below the top and the text runs from 418 to 734, just
// inside the page; a taller picture needs a shorter text.
Json RoomPage(const Kind& kind) {
    return Page(kind.name,
                {Object("Icon", {Rect(0, 1, 8, -6, 52, 52), Image(""),
                                 {{"type", "SwapIconsForBookIcon"}, {"RoomType", "rooms/" + kind.name}}}),
                 Title("RoomType_Name_" + kind.name, 72, 412),
                 Labelled(Object("Tag", {Rect(0, 1, 72, -44, 412, 24), Text("", 17, "left", "middle", kDim, false)}),
                          kind.secret ? "Book_Tag_Secret" : "Book_Tag_Room"),
                 Picture("sprites/book/rooms/" + kind.name, -80, 448, 320), Body("Book_Room_" + kind.name, -418, 316)});
}

// The same sprite serves as the small icon and the large picture. The picture ends at 324 and the
// text runs from 350 to 730.
Json ItemPage(const ItemInfo& item) {
    return Page(item.name,
                {Object("Icon", {Rect(0, 1, 8, -6, 52, 52), Image("sprites/items/" + item.name)}),
                 Title("Item_Name_" + item.name, 72, 412),
                 Labelled(Object("Tag", {Rect(0, 1, 72, -44, 412, 24), Text("", 17, "left", "middle", kDim, false)}),
                          item.KindKey()),
                 Picture("sprites/items/" + item.name, -100, 224, 224), Body("Item_Desc_" + item.name, -350, 380, 22)});
}

// An entry of a contents page: an icon, a name and a page number; a tap opens its page.
Json Entry(int index, Json element, const std::string& picture) {
    // Entries fill the rows from left to right, and the integer division gives the row: index 5
    // lands in the right column of row 2, at x = 250, y = -172.
    const float x = index % 2 == 0 ? 0 : 250, y = -56 - 58.0f * static_cast<float>(index / 2);
    Json children = {Object("Icon", {Rect(0, 0.5f, 6, 0, 40, 40), Image(picture)}),
                     Object("Name", {Rect(0, 0.5f, 52, 0, 146, 48), Text("", 16, "left", "middle", kPaper)}),
                     Object("Num", {Rect(1, 0.5f, -8, 0, 40, 40), Text("", 16, "right", "middle", kDim, false)})};
    // The callers build paths such as "E3/Name" from this name and those of the children above, so
    // a change to either must be made there too.
    return Object("E" + std::to_string(index),
                  {Rect(0, 1, x, y, 242, 52), Panel("sprites/ui/Panel"), {{"type", "Button"}}, std::move(element)},
                  std::move(children));
}

// All kinds go on one page, without the split that the items get. The 21 entries take eleven rows,
// the last ending at 688 of 740; there is space for one more, and a 23rd would need a twelfth row
// ending at 746.
Json RoomsContents() {
    Json children = {Title("Book_Contents_Rooms")};
    for (size_t i = 0; i < kKinds.size(); ++i) {
        const std::string at = "E" + std::to_string(i) + "/";
        // The picture is empty here and the element is given the path of the icon's image instead,
        // unlike the items' entries, which name their sprite outright.
        children.push_back(Entry(static_cast<int>(i),
                                 {{"type", "QuickStart_RoomUIElement"}, {"RoomType", "rooms/" + kKinds[i].name},
                                  {"RoomToBookPageTanslator", "book/RoomPages"}, {"roomName", at + "Name"},
                                  {"pageNum", at + "Num"}, {"image", at + "Icon"}},
                                 ""));
    }
    return Page("RoomsContents", children);
}

// One contents page of the items: entries `first` up to the page's end; an item's page comes after all
// the contents pages.
Json ItemsContents(const std::vector<ItemInfo>& items, size_t first, size_t contentsPages) {
    Json children = {Title("Book_Contents_Items")};
    for (size_t i = first; i < items.size() && i < first + kEntriesPerContentsPage; ++i) {
        // Slots start again at 0 on each page, while `i` goes on counting through all the items:
        // item 25 is slot 5 of the second page.
        const int slot = static_cast<int>(i - first);
        const std::string at = "E" + std::to_string(slot) + "/";
        // Positions count from 0 with the contents pages first. With 45 items there are 3 contents
        // pages, so item 0 is page 3 and item 25 is page 28.
        children.push_back(Entry(slot,
                                 {{"type", "QuickStart_RoomUIElement"}, {"isSecretRoom", false},
                                  {"nameTransaltorId", "Item_Name_" + items[i].name},
                                  {"pageNumOverride", contentsPages + i}, {"chapter", "collection"},
                                  {"roomName", at + "Name"}, {"pageNum", at + "Num"}},
                                 "sprites/items/" + items[i].name));
    }
    return Page("ItemsContents", children);
}

// `extra` is an array of further components, as in Page; an empty one leaves a plain button that
// another component can refer to by name.
Json Button(const std::string& name, float y, const std::string& key, Json extra) {
    Json components = {Rect(0.5f, 1, 0, y, 320, 64), Panel("sprites/ui/Button"), {{"type", "Button"}}};
    for (auto& c : extra) components.push_back(c);
    return Object(name, components,
                  {Labelled(Object("Label", {Fill(), Text("", 22, "center", "middle", kInk, false)}), key)});
}

// Quit carries no action of its own: RestartAgent on the page names it as its exit button, so the
// two strings must stay equal.
Json MenuPage() {
    return Page("Menu",
                {Title("Book_Menu_Title"), Body("Book_Menu_Text", -60, 200),
                 Button("Resume", -300, "Book_Menu_Resume", {{{"type", "BookButton"}, {"action", "close"}}}),
                 Button("Quit", -390, "Book_Menu_Quit", Json::array())},
                {{{"type", "RestartAgent"}, {"exitButton", "Quit"}}});
}

Json LessonPage(const Lesson& lesson) {
    const std::string key = "Book_Lesson_" + lesson.name;
    Json children = {Title(key + "_Title")};
    const bool pictured = !lesson.picture.empty();
    if (pictured) children.push_back(Picture(lesson.picture, -60, 336, 240));
    // The text starts below the picture, which ends at 300, or right below the title if there is
    // none. Both heights end it near the page's bottom, at 736 and 730.
    children.push_back(Body(key + "_Text", pictured ? -316 : -60, pictured ? 420 : 670, 22));
    return Page(lesson.name, children);
}

// The view: a backdrop over everything, the panel with the chapter tabs, the page and the page buttons.
Json View() {
    // The first of each pair must be a chapter type used in BookTemplate. Five tabs fill the row:
    // the last starts at 404 and ends at 498 of the panel's 516, so a sixth needs narrower ones.
    const std::vector<std::pair<std::string, std::string>> tabs = {
        {"rooms", "Book_Tab_Rooms"}, {"options", "Book_Tab_Options"}, {"menu", "Book_Tab_Menu"},
        {"tutorial", "Book_Tab_Lessons"}, {"collection", "Book_Tab_Items"}};
    Json tabObjects = Json::array();
    for (size_t i = 0; i < tabs.size(); ++i)
        tabObjects.push_back(Object(
            "Tab" + std::to_string(i),
            {Rect(0, 1, 12 + 98.0f * static_cast<float>(i), -12, 94, 52), Panel("sprites/ui/Button"),
             {{"type", "Button"}}, {{"type", "BookButton"}, {"chapter", tabs[i].first}}},
            {Labelled(Object("Label", {Fill(2), Text("", 16, "center", "middle", kInk, false)}), tabs[i].second)}));
    // Paths here start below the Book object, so they follow the nesting made in BookTemplate as
    // well as the names in this function.
    const std::string panel = "Canvas/View/Panel/";
    // `ax` picks the panel's left or right edge and `x` is the distance from it, so it must be
    // negative on the right to stay inside.
    auto arrow = [](const std::string& name, float ax, float x, const std::string& sprite) {
        return Object(name, {Rect(ax, 0, x, 12, 96, 64), Panel("sprites/ui/Button"), {{"type", "Button"}}},
                      {Object("Arrow", {Fill(10), Image(sprite)})});
    };
    Json panelRect = Rect(0.5f, 0.5f, 0, 0, 516, 900);
    panelRect["shrinkToFit"] = true;  // the whole book on a landscape screen
    // From the top of the 900 high panel, the tabs end at 64, the page takes 76 to 816 and the
    // bottom buttons start at 824. Changing one height means moving the others.
    Json panelObject = Object(
        "Panel", {panelRect, Panel("sprites/ui/Panel")},
        {Object("Tabs", {Fill()}, tabObjects), Object("Page", {Rect(0, 1, 12, -76, 492, 740)}),
         arrow("Prev", 0, 12, "sprites/book/ArrowPrev"), arrow("Next", 1, -12, "sprites/book/ArrowNext"),
         Object("Close", {Rect(0.5f, 0, 0, 12, 160, 64), Panel("sprites/ui/Button"), {{"type", "Button"}}},
                {Labelled(Object("Label", {Fill(), Text("", 22, "center", "middle", kInk, false)}), "Book_Close")})});
    Json view = Object("View",
                       {Fill(), Image("", true, "#0b0a10e8"),
                        {{"type", "InputListener"}, {"ListenerName", "Book"}, {"InputGroup", 70}},
                        {{"type", "SecretRoomBookUI"}, {"nextButton", panel + "Next"}, {"prevButton", panel + "Prev"},
                         {"closeButton", panel + "Close"}, {"pageHolder", panel + "Page"}}},
                       {panelObject});
    // The view starts switched off. The button that opens the book therefore sits on a canvas of
    // its own, outside this object.
    view["active"] = false;
    return view;
}

size_t ContentsPages(const std::vector<ItemInfo>& items) {
    // Rounds up: 40 items need 2 pages, 41 need 3.
    return (items.size() + kEntriesPerContentsPage - 1) / kEntriesPerContentsPage;
}

Json BookTemplate(const std::vector<ItemInfo>& itemList) {
    // The contents page comes first, which is why the kinds' page ids start at 1.
    Json rooms = {"book/rooms/Contents"}, items = Json::array(), lessons = Json::array();
    for (const Kind& kind : kKinds) rooms.push_back("book/rooms/" + kind.name);
    for (size_t page = 0; page < ContentsPages(itemList); ++page)
        items.push_back("book/items/Contents" + std::to_string(page + 1));
    // The items must follow all their contents pages, in the same order as in the list, or the
    // numbers on the entries point to other pages.
    for (const ItemInfo& item : itemList) items.push_back("book/items/" + item.name);
    for (const Lesson& lesson : kLessons) lessons.push_back("book/lessons/" + lesson.name);
    // The tutorial chapter is left empty here, and its pages are handed to the AddBookPages
    // component of the Lessons object below.
    Json chapters = {{{"type", "rooms"}, {"pages", rooms}},
                     {{"type", "options"}, {"pages", {"book/Options"}}},
                     {{"type", "menu"}, {"pages", {"book/Menu"}}},
                     {{"type", "tutorial"}, {"pages", Json::array()}},
                     {{"type", "collection"}, {"pages", items}}};
    return Object(
        "Book", {{{"type", "SecretRoomBookController"}, {"Book", "Canvas/View"}, {"translator", "book/RoomPages"},
                  {"chapters", chapters}}},
        {Object("Lessons", {{{"type", "AddBookPages"}, {"chapter", "tutorial"}, {"pages", lessons}}}),
         Object("ButtonCanvas", {{{"type", "Canvas"}, {"layer", "GameUI"}, {"sortingOrder", 5}}},
                {Object("Open",
                        {Rect(1, 1, -12, -96, 48, 48), Panel("sprites/ui/Panel"), {{"type", "Button"}},
                         {{"type", "BookButton"}, {"chapter", "rooms"}}},
                        {Object("Icon", {Fill(6), Image("sprites/book/BookIcon")})})}),
         Object("Canvas", {{{"type", "Canvas"}, {"layer", "OnTopUI"}, {"sortingOrder", 10}}}, {View()})});
}

Canvas Arrow(bool next) {
    Canvas c(32, 32);
    const Rgba ink{42, 36, 32, 255};
    // Twelve overlapping columns shrink from 24 pixels high to 2 as they near the tip. Both
    // directions cover the same pixels across, 10 to 22, so the arrows sit alike on their buttons.
    for (int i = 0; i < 12; ++i) {
        const int x = next ? 10 + i : 21 - i;
        c.FillRect(x, 4 + i, 2, 24 - 2 * i, ink);
    }
    return c;
}

// A closed book with a golden clasp.
Canvas BookIcon() {
    Canvas c(32, 32);
    // Later rectangles cover earlier ones, so the order matters: the dark one stays visible as a
    // rim of one pixel around the cover, and the clasp goes on last.
    c.FillRect(6, 4, 20, 24, {20, 16, 24, 255});
    c.FillRect(7, 5, 18, 22, {150, 60, 50, 255});
    c.FillRect(7, 5, 3, 22, {110, 40, 36, 255});
    c.FillRect(24, 6, 2, 20, {236, 226, 206, 255});
    c.FillRect(13, 13, 8, 6, {255, 214, 64, 255});
    return c;
}

}  // namespace

bool MakeBookContent(const std::filesystem::path& content, std::vector<Made>& made) {
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& id, float ppu) {
        // The save stands before `&& ok` so that it still runs after an earlier failure; the other
        // way round, one failure would skip all that follow. The writes below keep the same order.
        ok = SaveSprite(content, c, id, ppu, made) && ok;
    };
    const std::filesystem::path pages = content / "templates/book";
    Json holders = Json::array();
    for (size_t i = 0; i < kKinds.size(); ++i) {
        const Kind& kind = kKinds[i];
        save(DrawBoardPicture(kind.picture), "sprites/book/rooms/" + kind.name, 32);
        ok = WriteJsonFile(pages / "rooms" / (kind.name + ".json"), RoomPage(kind)) && ok;
        // The page after the contents page is the first kind's, so kind 0 gets id 1.
        holders.push_back({{"RoomType", "rooms/" + kind.name}, {"pageId", i + 1}});
    }
    // Only the rows are given, so the defaults apply: X is drawn covered, with doors facing it.
    save(DrawBoardPicture({{"#######", "##o####", "#oSoX##", "##oX###", "#######"}}), "sprites/book/lessons/Dig", 32);
    save(DrawBoardPicture({{"#######", "##oo###", "#oXSo##", "##oo###", "#######"}}), "sprites/book/lessons/Counters",
         32);
    save(Arrow(false), "sprites/book/ArrowPrev", 32);
    save(Arrow(true), "sprites/book/ArrowNext", 32);
    save(BookIcon(), "sprites/book/BookIcon", 32);
    std::vector<ItemInfo> items;
    // This failure ends the run at once, as the rest depends on the items. The kinds' pages and
    // the sprites above have been written by then.
    if (!ReadItems(content, items)) {
        std::fprintf(stderr, "make_content: cannot read the item catalogue\n");
        return false;
    }
    for (const ItemInfo& item : items)
        ok = WriteJsonFile(pages / "items" / (item.name + ".json"), ItemPage(item)) && ok;
    const size_t contentsPages = ContentsPages(items);
    // The files are numbered from 1, as BookTemplate lists them, though the pages count from 0.
    // They share a folder with the items' pages, so no item may have a name such as Contents1.
    for (size_t page = 0; page < contentsPages; ++page)
        ok = WriteJsonFile(pages / "items" / ("Contents" + std::to_string(page + 1) + ".json"),
                           ItemsContents(items, page * kEntriesPerContentsPage, contentsPages)) &&
             ok;
    for (const Lesson& lesson : kLessons)
        ok = WriteJsonFile(pages / "lessons" / (lesson.name + ".json"), LessonPage(lesson)) && ok;
    ok = WriteJsonFile(pages / "rooms/Contents.json", RoomsContents()) && ok;
    ok = WriteJsonFile(pages / "Options.json",
                       Page("Options", {Title("Book_Options_Title"), Body("Book_Options_Text", -60, 670)})) &&
         ok;
    ok = WriteJsonFile(pages / "Menu.json", MenuPage()) && ok;
    ok = WriteJsonFile(pages / "Book.json", BookTemplate(items)) && ok;
    // The id is the file's path below assets without its extension. The book's controller and the
    // entries of the rooms' contents refer to the map by it.
    ok = WriteJsonFile(content / "assets/book/RoomPages.json",
                       {{"type", "RoomToBookPageTanslator"}, {"id", "book/RoomPages"}, {"holders", holders}}) &&
         ok;
    return ok;
}

}  // namespace make_content
