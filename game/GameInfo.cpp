// Keeps the game library non-empty while it grows; the name and version live in the header.
#include "game/GameInfo.h"
