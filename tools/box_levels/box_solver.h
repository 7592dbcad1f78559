#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qm::boxsolver {

// A push-optimal solver for box-pushing boards of 9 rows by 11 columns in the game's 99-digit
// form ("0" floor, "1" wall, "2" goal, "3" box, "5" box on a goal); the board's edge is a wall.
// A* over push states (the boxes and the area the player can reach) with the sum of each box's
// push distance to its nearest goal as the bound, squares from which no goal can be reached and
// frozen 2 x 2 blocks pruned. Shared by the level tool, the tests and the benchmark; not part
// of the program.
struct Result
{
    bool solved = false;
    int pushes = 0; // the fewest pushes
    int moves = 0; // steps and pushes of the solution below
    std::int64_t states = 0; // push states taken from the queue
    std::vector<int> solution; // directions: 0 left, 1 right, 2 up, 3 down
};

// Solves the board with the player at (col, row); gives up (solved false) after `stateLimit`
// states.
Result solve(const std::string& layout, int col, int row, std::int64_t stateLimit = 5'000'000);

} // namespace qm::boxsolver
