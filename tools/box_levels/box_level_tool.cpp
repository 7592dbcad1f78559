// The box-pushing level tool.
//   box_level_tool check <levels.txt>        proves every level and prints its figures
//   box_level_tool propose <n> <col> <row> <boxes> <ring 0|1> <lo> <hi> <moves> <seed> [states]
//                                            proposes a level by pulling boxes off their goals
//                                            at random, kept when its fewest pushes lie in lo-hi
#include "tools/box_levels/box_solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 9;
constexpr int Cols = 11;

int check(const char* path)
{
    std::ifstream in(path);
    std::string line;
    int failures = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream f(line);
        int n = 0, col = 0, row = 0, boxes = 0, pushes = -1;
        std::string layout;
        f >> n >> col >> row >> boxes >> layout >> pushes;
        const auto t0 = std::chrono::steady_clock::now();
        const auto r = qm::boxsolver::solve(layout, col, row);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        std::printf("| %d | %d | %d | %lld | %.0f ms |%s\n",
                    n,
                    r.pushes,
                    r.moves,
                    static_cast<long long>(r.states),
                    ms,
                    r.solved && r.pushes == pushes ? "" : " FAULT");
        failures += r.solved && r.pushes == pushes ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}

struct Proposal
{
    std::string layout;
    qm::boxsolver::Result result;
};

bool propose(int col,
             int row,
             int boxCount,
             bool ring,
             int lo,
             int hi,
             int maxMoves,
             unsigned seed,
             long long limit,
             Proposal& out)
{
    std::mt19937 rng(seed);
    auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    std::vector<int> cell(Rows * Cols, 1);
    const int minC = ring ? 0 : 1, maxC = ring ? Cols - 1 : Cols - 2;
    const int minR = ring ? 0 : 1, maxR = ring ? Rows - 1 : Rows - 2;
    const int rects = pick(boxCount < 7 ? 2 : 3, boxCount < 7 ? 4 : 6);
    for (int k = 0; k < rects; ++k) {
        int c0 = pick(minC, maxC), c1 = pick(minC, maxC), r0 = pick(minR, maxR), r1 = pick(minR, maxR);
        if (k == 0) { // the first one holds the start
            c0 = std::min(c0, col), c1 = std::max(c1, col), r0 = std::min(r0, row), r1 = std::max(r1, row);
        }
        if (c0 > c1)
            std::swap(c0, c1);
        if (r0 > r1)
            std::swap(r0, r1);
        if (ring) { // keep most of the ring: only the first two rectangles may reach it
            if (k > 1) {
                c0 = std::max(c0, 1), c1 = std::min(c1, Cols - 2), r0 = std::max(r0, 1), r1 = std::min(r1, Rows - 2);
            }
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                cell[static_cast<std::size_t>(r * Cols + c)] = 0;
    }
    const int inner = pick(0, 8);
    for (int k = 0; k < inner; ++k) {
        const int p = pick(minR, maxR) * Cols + pick(minC, maxC);
        if (p != row * Cols + col)
            cell[static_cast<std::size_t>(p)] = 1;
    }
    // Keep what the start reaches.
    std::vector<int> seen(Rows * Cols, 0);
    std::vector<int> stack{row * Cols + col};
    seen[static_cast<std::size_t>(row * Cols + col)] = 1;
    std::vector<int> floor;
    auto next = [](int p, int d) {
        static const int dc[] = {-1, 1, 0, 0}, dr[] = {0, 0, -1, 1};
        const int c = p % Cols + dc[d], r = p / Cols + dr[d];
        return c < 0 || c >= Cols || r < 0 || r >= Rows ? -1 : r * Cols + c;
    };
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        floor.push_back(p);
        for (int d = 0; d < 4; ++d) {
            const int q = next(p, d);
            if (q >= 0 && !seen[static_cast<std::size_t>(q)] && cell[static_cast<std::size_t>(q)] == 0) {
                seen[static_cast<std::size_t>(q)] = 1;
                stack.push_back(q);
            }
        }
    }
    for (int p = 0; p < Rows * Cols; ++p)
        if (!seen[static_cast<std::size_t>(p)])
            cell[static_cast<std::size_t>(p)] = 1;
    if (static_cast<int>(floor.size()) < boxCount * 3 + 4)
        return false;
    if (ring) {
        bool onRing = false;
        for (int p : floor)
            onRing = onRing || p % Cols == 0 || p % Cols == Cols - 1 || p / Cols == 0 || p / Cols == Rows - 1;
        if (!onRing)
            return false;
    }
    // Goals, boxes on them, then pulls.
    std::vector<int> goal(Rows * Cols, 0), box(Rows * Cols, 0);
    std::shuffle(floor.begin(), floor.end(), rng);
    if (boxCount >= 7 || lo >= 25) {
        // Goals in one cluster: the floor cells nearest to a random one, so boxes travel to it.
        std::vector<int> order{floor.front()};
        std::vector<int> met(Rows * Cols, 0);
        met[static_cast<std::size_t>(floor.front())] = 1;
        for (std::size_t i = 0; i < order.size(); ++i)
            for (int d = 0; d < 4; ++d) {
                const int q = next(order[i], d);
                if (q >= 0 && cell[static_cast<std::size_t>(q)] == 0 && !met[static_cast<std::size_t>(q)]) {
                    met[static_cast<std::size_t>(q)] = 1;
                    order.push_back(q);
                }
            }
        floor = order;
    }
    // Many boxes: only the four outermost are pulled, the others stay on their goals, as in level 16.
    std::vector<int> active(Rows * Cols, 0);
    int placed = 0;
    for (int p : floor)
        if (placed < boxCount && p != row * Cols + col) {
            goal[static_cast<std::size_t>(p)] = box[static_cast<std::size_t>(p)] = 1;
            active[static_cast<std::size_t>(p)] = boxCount < 7 || placed >= boxCount - 4;
            ++placed;
        }
    int player = -1;
    for (int p : floor)
        if (!box[static_cast<std::size_t>(p)]) {
            player = p;
            break;
        }
    const int pulls = pick(lo * 2, hi * 6);
    auto isFree = [&](int p) {
        return p >= 0 && cell[static_cast<std::size_t>(p)] == 0 && !box[static_cast<std::size_t>(p)];
    };
    int lastDir = -1;
    for (int k = 0; k < pulls; ++k) {
        // The player's area.
        std::vector<int> area(Rows * Cols, 0);
        std::vector<int> st{player};
        area[static_cast<std::size_t>(player)] = 1;
        std::vector<std::pair<int, int>> options; // (player cell, direction towards the box)
        while (!st.empty()) {
            const int p = st.back();
            st.pop_back();
            for (int d = 0; d < 4; ++d) {
                const int q = next(p, d);
                if (q < 0)
                    continue;
                if (box[static_cast<std::size_t>(q)]) {
                    if (active[static_cast<std::size_t>(q)] && isFree(next(p, d ^ 1)))
                        options.push_back({p, d});
                } else if (isFree(q) && !area[static_cast<std::size_t>(q)]) {
                    area[static_cast<std::size_t>(q)] = 1;
                    st.push_back(q);
                }
            }
        }
        if (options.empty())
            break;
        // Mostly go on pulling the same box the same way, so that boxes travel.
        std::pair<int, int> chosen = options[static_cast<std::size_t>(pick(0, static_cast<int>(options.size()) - 1))];
        for (const auto& o : options)
            if (o.first == player && o.second == lastDir && pick(0, 3) > 0)
                chosen = o;
        const auto [p, d] = chosen;
        lastDir = d;
        const int b = next(p, d);
        box[static_cast<std::size_t>(b)] = 0;
        box[static_cast<std::size_t>(p)] = 1;
        active[static_cast<std::size_t>(b)] = 0;
        active[static_cast<std::size_t>(p)] = 1;
        player = next(p, d ^ 1);
    }
    // The start must be free floor the player can reach.
    const int start = row * Cols + col;
    if (box[static_cast<std::size_t>(start)] || goal[static_cast<std::size_t>(start)])
        return false;
    {
        std::vector<int> area(Rows * Cols, 0);
        std::vector<int> st{player};
        area[static_cast<std::size_t>(player)] = 1;
        while (!st.empty()) {
            const int p = st.back();
            st.pop_back();
            for (int d = 0; d < 4; ++d) {
                const int q = next(p, d);
                if (isFree(q) && !area[static_cast<std::size_t>(q)]) {
                    area[static_cast<std::size_t>(q)] = 1;
                    st.push_back(q);
                }
            }
        }
        if (!area[static_cast<std::size_t>(start)])
            return false;
    }
    std::string layout(Rows * Cols, '0');
    for (int p = 0; p < Rows * Cols; ++p) {
        const std::size_t i = static_cast<std::size_t>(p);
        layout[i] = cell[i] ? '1' : box[i] && goal[i] ? '5' : box[i] ? '3' : goal[i] ? '2' : '0';
    }
    const auto r = qm::boxsolver::solve(layout, col, row, limit);
    if (!r.solved || r.pushes < lo || r.pushes > hi || r.moves > maxMoves)
        return false;
    out = {layout, r};
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "check" && argc == 3)
        return check(argv[2]);
    if (command == "propose" && (argc == 11 || argc == 12)) {
        const long long limit = argc == 12 ? std::stoll(argv[11]) : 40000;
        const int n = std::stoi(argv[2]);
        Proposal p;
        const unsigned seed0 = static_cast<unsigned>(std::stoul(argv[10]));
        for (unsigned s = seed0; s < seed0 + 200000; ++s)
            if (propose(std::stoi(argv[3]),
                        std::stoi(argv[4]),
                        std::stoi(argv[5]),
                        argv[6][0] == '1',
                        std::stoi(argv[7]),
                        std::stoi(argv[8]),
                        std::stoi(argv[9]),
                        s,
                        limit,
                        p)) {
                std::printf("%d %s %s %s %s %d # moves %d states %lld seed %u\n",
                            n,
                            argv[3],
                            argv[4],
                            argv[5],
                            p.layout.c_str(),
                            p.result.pushes,
                            p.result.moves,
                            static_cast<long long>(p.result.states),
                            s);
                return 0;
            }
        return 1;
    }
    std::cerr << "usage: box_level_tool check <levels.txt> | propose n col row boxes ring lo hi moves seed\n";
    return 2;
}
