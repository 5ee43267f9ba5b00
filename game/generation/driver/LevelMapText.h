// A level map as text, for the command-line map generator and the golden maps of the tests: one character
// a cell, north (+y) up, followed by a legend. Empty cells are '.', rooms without a kind '#'; each kind on
// the map gets a letter of its name, upper case for ordinary kinds and lower case for secret ones.
#pragma once

#include <string>

namespace game {

class LevelMap;

std::string LevelMapText(const LevelMap& map);

}  // namespace game
