#include "tools/box_levels/box_solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <queue>
#include <unordered_map>

namespace qm::boxsolver {

namespace {

constexpr int Rows = 9;
constexpr int Cols = 11;
constexpr int Cells = Rows * Cols;
constexpr int Far = 1 << 20;
constexpr std::array<int, 4> kDc = {-1, 1, 0, 0};
constexpr std::array<int, 4> kDr = {0, 0, -1, 1};

using Boxes = std::bitset<Cells>;

struct Key
{
    Boxes boxes;
    int player; // the smallest cell the player can reach
    bool operator==(const Key& o) const { return player == o.player && boxes == o.boxes; }
};

struct KeyHash
{
    std::size_t operator()(const Key& k) const
    {
        return std::hash<Boxes>()(k.boxes) * 31u + static_cast<std::size_t>(k.player);
    }
};

struct Node
{
    Boxes boxes;
    int player; // where the player stands after the push (for the next reach)
    int g;
    int parent;
    int pushFrom; // the box's cell before the push
    int dir;
};

class Board
{
public:
    Board(const std::string& layout)
    {
        for (int p = 0; p < Cells; ++p) {
            const char ch = p < static_cast<int>(layout.size()) ? layout[static_cast<std::size_t>(p)] : '0';
            wall[p] = ch == '1';
            goal[p] = ch == '2' || ch == '5';
            if (ch == '3' || ch == '5')
                startBoxes.set(static_cast<std::size_t>(p));
        }
        computeDistances();
    }

    // The cell next to p in direction d, or -1 off the board.
    static int next(int p, int d)
    {
        const int c = p % Cols + kDc[static_cast<std::size_t>(d)];
        const int r = p / Cols + kDr[static_cast<std::size_t>(d)];
        return c < 0 || c >= Cols || r < 0 || r >= Rows ? -1 : r * Cols + c;
    }
    bool free(int p) const { return p >= 0 && !wall[p]; }

    int bound(const Boxes& boxes) const
    {
        int h = 0;
        for (int p = 0; p < Cells; ++p)
            if (boxes.test(static_cast<std::size_t>(p)))
                h += dist[p];
        return h;
    }
    bool solvedBy(const Boxes& boxes) const
    {
        for (int p = 0; p < Cells; ++p)
            if (boxes.test(static_cast<std::size_t>(p)) && !goal[p])
                return false;
        return true;
    }
    // A box just pushed to b is frozen in a 2 x 2 block of walls and boxes off its goals.
    bool frozen(const Boxes& boxes, int b) const
    {
        const int c = b % Cols;
        const int r = b / Cols;
        for (int dc : {-1, 0})
            for (int dr : {-1, 0}) {
                bool blocked = true;
                bool offGoal = false;
                for (int i = 0; i < 2 && blocked; ++i)
                    for (int j = 0; j < 2 && blocked; ++j) {
                        const int cc = c + dc + i;
                        const int rr = r + dr + j;
                        if (cc < 0 || cc >= Cols || rr < 0 || rr >= Rows)
                            continue; // the edge is a wall
                        const int q = rr * Cols + cc;
                        if (wall[q])
                            continue;
                        if (boxes.test(static_cast<std::size_t>(q))) {
                            offGoal = offGoal || !goal[q];
                            continue;
                        }
                        blocked = false;
                    }
                if (blocked && offGoal)
                    return true;
            }
        return false;
    }
    // Cells the player reaches from `from`, and the smallest of them.
    int reach(const Boxes& boxes, int from, std::array<int, Cells>& parentDir) const
    {
        parentDir.fill(-1);
        std::array<int, Cells> queue{};
        int head = 0;
        int tail = 0;
        queue[static_cast<std::size_t>(tail++)] = from;
        parentDir[static_cast<std::size_t>(from)] = 4;
        int smallest = from;
        while (head < tail) {
            const int p = queue[static_cast<std::size_t>(head++)];
            smallest = std::min(smallest, p);
            for (int d = 0; d < 4; ++d) {
                const int q = next(p, d);
                if (q < 0 || wall[q] || boxes.test(static_cast<std::size_t>(q)) ||
                    parentDir[static_cast<std::size_t>(q)] >= 0)
                    continue;
                parentDir[static_cast<std::size_t>(q)] = d;
                queue[static_cast<std::size_t>(tail++)] = q;
            }
        }
        return smallest;
    }

    std::array<bool, Cells> wall{};
    std::array<bool, Cells> goal{};
    std::array<int, Cells> dist{}; // pushes to the nearest goal, Far when none (a dead square)
    Boxes startBoxes;

private:
    // Pulls from every goal: a box at p came from p - d when the player stood at p - 2d.
    void computeDistances()
    {
        dist.fill(Far);
        std::queue<int> queue;
        for (int p = 0; p < Cells; ++p)
            if (goal[p] && !wall[p]) {
                dist[p] = 0;
                queue.push(p);
            }
        while (!queue.empty()) {
            const int p = queue.front();
            queue.pop();
            for (int d = 0; d < 4; ++d) {
                const int from = next(p, d ^ 1); // box came from here, pushed in direction d
                if (!free(from))
                    continue;
                const int stand = next(from, d ^ 1);
                if (!free(stand) || dist[from] <= dist[p] + 1)
                    continue;
                dist[from] = dist[p] + 1;
                queue.push(from);
            }
        }
    }
};

} // namespace

Result solve(const std::string& layout, int col, int row, std::int64_t stateLimit)
{
    Result result;
    const Board board(layout);
    for (int p = 0; p < Cells; ++p)
        if (board.startBoxes.test(static_cast<std::size_t>(p)) && board.dist[p] >= Far)
            return result;
    const int start = row * Cols + col;

    std::vector<Node> nodes;
    std::unordered_map<Key, int, KeyHash> seen;
    using Entry = std::pair<std::pair<int, int>, int>; // (f, -g), node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::array<int, Cells> parentDir{};

    nodes.push_back({board.startBoxes, start, 0, -1, -1, -1});
    open.push({{board.bound(board.startBoxes), 0}, 0});
    int found = -1;
    while (!open.empty()) {
        const int id = open.top().second;
        open.pop();
        const Node node = nodes[static_cast<std::size_t>(id)];
        const int normal = board.reach(node.boxes, node.player, parentDir);
        const Key key{node.boxes, normal};
        const auto known = seen.find(key);
        if (known != seen.end())
            continue;
        seen.emplace(key, id);
        ++result.states;
        if (board.solvedBy(node.boxes)) {
            found = id;
            break;
        }
        if (result.states >= stateLimit)
            return result;
        for (int b = 0; b < Cells; ++b) {
            if (!node.boxes.test(static_cast<std::size_t>(b)))
                continue;
            for (int d = 0; d < 4; ++d) {
                const int stand = Board::next(b, d ^ 1);
                const int to = Board::next(b, d);
                if (stand < 0 || parentDir[static_cast<std::size_t>(stand)] < 0 || !board.free(to) ||
                    node.boxes.test(static_cast<std::size_t>(to)) || board.dist[to] >= Far)
                    continue;
                Boxes boxes = node.boxes;
                boxes.reset(static_cast<std::size_t>(b));
                boxes.set(static_cast<std::size_t>(to));
                if (board.frozen(boxes, to))
                    continue;
                const int g = node.g + 1;
                nodes.push_back({boxes, b, g, id, b, d});
                open.push({{g + board.bound(boxes), -g}, static_cast<int>(nodes.size() - 1)});
            }
        }
    }
    if (found < 0)
        return result;

    // The pushes in order, then the walks between them.
    std::vector<int> chain;
    for (int id = found; nodes[static_cast<std::size_t>(id)].parent >= 0;
         id = nodes[static_cast<std::size_t>(id)].parent)
        chain.push_back(id);
    std::reverse(chain.begin(), chain.end());
    Boxes boxes = board.startBoxes;
    int player = start;
    for (int id : chain) {
        const Node& n = nodes[static_cast<std::size_t>(id)];
        const int stand = Board::next(n.pushFrom, n.dir ^ 1);
        board.reach(boxes, player, parentDir);
        std::vector<int> walk;
        for (int p = stand; p != player;) {
            const int d = parentDir[static_cast<std::size_t>(p)];
            walk.push_back(d);
            p = Board::next(p, d ^ 1);
        }
        result.solution.insert(result.solution.end(), walk.rbegin(), walk.rend());
        result.solution.push_back(n.dir);
        boxes.reset(static_cast<std::size_t>(n.pushFrom));
        boxes.set(static_cast<std::size_t>(Board::next(n.pushFrom, n.dir)));
        player = n.pushFrom;
    }
    result.solved = true;
    result.pushes = nodes[static_cast<std::size_t>(found)].g;
    result.moves = static_cast<int>(result.solution.size());
    return result;
}

} // namespace qm::boxsolver
