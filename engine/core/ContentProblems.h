// Problems found in content, each with the file, the asset (or object path) and the field it concerns.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct ContentProblem {
    std::string file;
    std::string asset;
    std::string field;
    std::string message;
    std::string ToString() const;
};

class ContentProblems {
public:
    void Add(std::string file, std::string asset, std::string field, std::string message) {
        items_.push_back({std::move(file), std::move(asset), std::move(field), std::move(message)});
    }
    void Append(const ContentProblems& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    const std::vector<ContentProblem>& items() const { return items_; }
    std::string ToString() const;  // one problem a line
    // Whether some problem's text contains every given fragment.
    bool Mentions(std::initializer_list<std::string_view> fragments) const;

private:
    std::vector<ContentProblem> items_;
};

}  // namespace engine
