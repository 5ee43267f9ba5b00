// Reads the sources' includes and the folders' READMEs, then checks the allowed includes and the cycles.
#include "tests/layout/FolderLayout.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layout {

namespace fs = std::filesystem;

namespace {

// Checks a source tree in two passes. The first walks the top folders listed here and collects the
// quoted includes of each source file, grouped by folder. The second holds each include against
// the folders its README allows and records it as an edge between folders and, where they differ,
// between areas. Both edge maps then go through the same cycle search, folders first, sharing one
// set of cycles already reported. Broken rules become lines of text in one list, so a run shows
// them together instead of stopping at the first.
const char* const kTops[] = {"app", "engine", "game"};

bool IsSource(const fs::path& p) {
    const std::string e = p.extension().string();
    return e == ".h" || e == ".hpp" || e == ".cpp" || e == ".cc";
}

// Only the first path part decides: "game/run/items" gives "game", which is listed, while
// "tests/support" gives "tests", which is not. A name without a slash is compared whole.
bool IsOurs(const std::string& folder) {
    const std::string top = folder.substr(0, folder.find('/'));
    return std::find(std::begin(kTops), std::end(kTops), top) != std::end(kTops);
}

// game/run/items -> game/run; engine/core -> engine/core; app/x -> app.
std::string AreaOf(const std::string& folder) {
    const size_t first = folder.find('/');
    // A folder directly under the top, or a bare top name, has no second part to cut at: for
    // "engine/core" the second find gives npos and substr keeps the whole name.
    if (first == std::string::npos || folder.compare(0, first, "app") == 0) return folder.substr(0, first);
    const size_t second = folder.find('/', first + 1);
    return folder.substr(0, second);
}

// The slash test keeps a mere name prefix from matching: "game/lowest" starts with "game/low", but
// its next character is "e", so it is not within it. "game/low/x" is.
bool Within(const std::string& folder, const std::string& allowed) {
    return folder == allowed ||
           (folder.size() > allowed.size() && folder.compare(0, allowed.size(), allowed) == 0 &&
            folder[allowed.size()] == '/');
}

// The path of a line's `#include "path"`, or empty.
std::string QuotedInclude(const std::string& line) {
    // Blanks are skipped before the hash, after it and after the word, so `# include "a/B.h"`
    // yields a/B.h. An angle bracket include stops at the quote test and yields nothing.
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return {};
    const size_t end = line.find('"', i + 1);
    return end == std::string::npos ? std::string() : line.substr(i + 1, end - i - 1);
}

struct Include {
    std::string file;  // relative to the root
    int line = 0;
    std::string target;
};

// The folders listed in backticks in the README's "May include:" paragraph (up to the next blank line);
// false when the README or the paragraph is missing.
bool ReadAllowed(const fs::path& readme, std::vector<std::string>& allowed) {
    std::ifstream in(readme);
    if (!in) return false;
    std::string line, paragraph;
    bool found = false;
    while (std::getline(in, line)) {
        if (!found) {
            const size_t at = line.find("May include:");
            if (at == std::string::npos) continue;
            found = true;
            // Text before the marker on its line is dropped, so backticks there allow nothing.
            paragraph = line.substr(at);
        } else if (line.find_first_not_of(" \t") == std::string::npos) {
            break;
        } else {
            // Lines are joined so that a list wrapped over several lines is searched as one text.
            paragraph += " " + line;
        }
    }
    if (!found) return false;
    static const std::regex quoted("`([^`]+)`");
    for (std::sregex_iterator it(paragraph.begin(), paragraph.end(), quoted), end; it != end; ++it) {
        // Trailing slashes go because Within compares whole names and expects the slash just after
        // them: `game/mid/` must become "game/mid" to match that folder.
        std::string folder = (*it)[1];
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        allowed.push_back(folder);
    }
    // True even when no folder was listed: the rule exists and then allows no other project
    // folder.
    return true;
}

// Strongly connected components of more than one node, each sorted, in a stable order.
std::vector<std::vector<std::string>> Cycles(const std::map<std::string, std::set<std::string>>& graph) {
    // Tarjan's algorithm: index is the order of first visit, low the smallest index a node is
    // known to reach among nodes still on the stack. For a -> b -> a, a gets 0 and b gets 1; b
    // sees a on the stack and lowers its low to 0, so b is left there until a, whose low equals
    // its index, pops both as one component.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> result;
    int counter = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
        if (auto it = graph.find(v); it != graph.end())
            for (const std::string& w : it->second) {
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    // A visited node that has left the stack belongs to a finished component.
                    // Taking its index would lower low[v] wrongly, and v would not be recognised
                    // as the root of its own component.
                    low[v] = std::min(low[v], index[w]);
                }
            }
        // Not the root of a component: v stays on the stack for the node below it that is.
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        // A single node is no cycle here, and the caller leaves out edges from a folder or area to
        // itself.
        if (component.size() > 1) {
            // Sorting gives the same cycle the same vector whichever node was visited first, which
            // the comparison with cycles already reported depends on.
            std::sort(component.begin(), component.end());
            result.push_back(component);
        }
    };
    for (const auto& [v, _] : graph)
        if (!index.count(v)) visit(v);
    return result;
}

// Reports each cycle of the graph that `edges` make, except those already in `reported`, which it extends.
void ReportCycles(const std::map<std::pair<std::string, std::string>, Include>& edges, const char* level,
                  std::set<std::vector<std::string>>& reported, std::vector<std::string>& problems) {
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& [edge, _] : edges) graph[edge.first].insert(edge.second);
    for (const std::vector<std::string>& cycle : Cycles(graph)) {
        // insert reports false for a member list seen before, so that cycle is skipped.
        if (!reported.insert(cycle).second) continue;
        std::ostringstream text;
        text << "include cycle between " << level << ":";
        for (const std::string& f : cycle) text << " " << f;
        const std::set<std::string> members(cycle.begin(), cycle.end());
        // Lists the edges with both ends inside the cycle, each with one include as an example, to
        // show which includes could be cut.
        for (const auto& [edge, example] : edges)
            if (members.count(edge.first) && members.count(edge.second))
                text << "\n  " << edge.first << " -> " << edge.second << ": e.g. " << example.file << ":"
                     << example.line << " includes " << example.target;
        problems.push_back(text.str());
    }
}

}  // namespace

std::vector<std::string> CheckFolderLayout(const fs::path& root) {
    std::map<std::string, std::vector<Include>> includesByFolder;  // every source folder, even one with none
    for (const char* top : kTops) {
        // A tree need not have all three top folders; the iterator would throw on a missing one.
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            // Paths are made relative with forward slashes, the form in which include targets and
            // README entries are written, so they compare as plain strings.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            const std::string folder = fs::path(file).parent_path().generic_string();
            // The entry is created before any include is found, so a folder whose files include
            // nothing still has its README checked.
            std::vector<Include>& includes = includesByFolder[folder];
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                if (std::string target = QuotedInclude(line); !target.empty())
                    includes.push_back({file, number, std::move(target)});
        }
    }

    std::vector<std::string> problems;
    std::map<std::pair<std::string, std::string>, Include> folderEdges, areaEdges;
    for (const auto& [folder, includes] : includesByFolder) {
        std::vector<std::string> allowed;
        const bool hasRule = ReadAllowed(root / folder / "README.md", allowed);
        if (!hasRule) problems.push_back(folder + "/README.md is missing or has no \"May include:\" line");
        for (const std::string& a : allowed)
            if (!fs::is_directory(root / a))
                problems.push_back(folder + "/README.md allows `" + a + "`, which is not a folder");
        for (const Include& inc : includes) {
            const std::string target = fs::path(inc.target).parent_path().generic_string();
            // Skips names without a folder, includes within the same folder, and targets outside
            // the three tops, such as gtest/gtest.h.
            if (target.empty() || target == folder || !IsOurs(target)) continue;
            // emplace keeps the first include found for a pair of folders, so an edge has one
            // example however many includes make it. Includes the README forbids are recorded too,
            // so their cycles still show.
            folderEdges.emplace(std::make_pair(folder, target), inc);
            if (AreaOf(folder) != AreaOf(target))
                areaEdges.emplace(std::make_pair(AreaOf(folder), AreaOf(target)), inc);
            const bool ok = std::any_of(allowed.begin(), allowed.end(),
                                        [&](const std::string& a) { return Within(target, a); });
            // A folder without a rule has already been reported once; without hasRule each of its
            // includes would add another line.
            if (hasRule && !ok)
                problems.push_back(inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target +
                                   ", but " + folder + "/README.md does not allow `" + target + "`");
        }
    }
    // An area that is a single folder would show its cycles twice.
    std::set<std::vector<std::string>> reported;
    // The folder pass runs first and fills `reported`. For engine/a and engine/b, which are their
    // own areas, the area pass then finds the same two names and stays silent.
    ReportCycles(folderEdges, "folders", reported, problems);
    ReportCycles(areaEdges, "areas", reported, problems);
    return problems;
}

}  // namespace layout
