/*
 * Checks grid pathfinding and game-tree search against small hand-worked examples. The path tests
 * draw a map as text, let a small AStar subclass supply neighbours, distances and a node limit,
 * and compare the returned path by its letters and its summed cost. The tree tests build the token
 * game's tree, write values into its leaves, and then let Minimax pick a move, in that order,
 * because Minimax reads what the earlier step left in the nodes. Both searches keep their results
 * in the nodes themselves, so a test either builds new nodes or checks on purpose what reuse does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "combat/ai/search/AStar.h"
#include "combat/ai/search/TreeAlgorithms.h"

using Utilities::AI::ASNode;
using Utilities::AI::AStar;
using Utilities::AI::TreeAlgorithms;
using Utilities::Structures::Node;

namespace {

// Carries the position that the plain node lacks. GridSearch casts the nodes it is handed to Cell
// without a check, so only cells may be passed to it.
struct Cell : ASNode {
    Cell(int x, int y, bool open) : x(x), y(y), open(open) {}
    int x, y;
    bool open;
    bool Walkable() const override { return open; }
};

// A grid drawn in text: '#' and 'X' are walls, anything else floor; moves go to the eight cells around, 10
// per straight step and 14 per diagonal one.
class GridSearch : public AStar {
public:
    // Inside the body the bare name rows is the parameter, already moved from, so the text must be
    // read through this->rows. Cells are stored row by row, the order At relies on: in a grid 4
    // wide, (3, 2) is index 2 * 4 + 3 = 11. There must be at least one row, and each must be as
    // long as the first, which alone sets the width.
    GridSearch(std::vector<std::string> rows, int capacity = 64) : rows(std::move(rows)), capacity(capacity) {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                cells.push_back(
                    std::make_shared<Cell>(x, y, this->rows[y][x] != '#' && this->rows[y][x] != 'X'));
    }
    std::shared_ptr<Cell> At(int x, int y) const { return cells[static_cast<size_t>(y * Width() + x)]; }
    std::shared_ptr<Cell> Find(char c) const {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (rows[y][x] == c) return At(x, y);
        return nullptr;
    }

    // Walls are handed out like any other cell; only the cell itself and places off the grid are
    // left out. Leaving walls out here would make a wall target unreachable, which one case below
    // forbids.
    std::vector<NodePtr> GetNeighbors(const ASNode& node) override {
        const auto& cell = static_cast<const Cell&>(node);
        std::vector<NodePtr> out;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = cell.x + dx, y = cell.y + dy;
                if ((dx || dy) && x >= 0 && y >= 0 && x < Width() && y < Height()) out.push_back(At(x, y));
            }
        return out;
    }
    int32_t GetDistance(const ASNode& a, const ASNode& b) override {
        const auto& p = static_cast<const Cell&>(a);
        const auto& q = static_cast<const Cell&>(b);
        const int dx = std::abs(p.x - q.x), dy = std::abs(p.y - q.y);
        // The shorter axis is covered by diagonal steps and the rest by straight ones: 3 across
        // and 1 down gives 14 * 1 + 10 * 2 = 34. Walls are ignored, so it serves both as the price
        // of one step and as an estimate that never exceeds the real cost.
        return dx > dy ? 14 * dy + 10 * (dx - dy) : 14 * dx + 10 * (dy - dx);
    }
    int32_t MaxNodes() const override { return capacity; }

    // The path as the letters of the grid with '.' for floor, e.g. "S..T".
    std::string Trace(const std::optional<Path>& path) const {
        if (!path) return "none";
        std::string out;
        for (const auto& n : *path) {
            const auto& c = static_cast<const Cell&>(*n);
            out += rows[c.y][c.x];
        }
        return out;
    }
    // Adds up the steps between consecutive nodes, independently of the costs the search stored in
    // them. A path of one node costs 0.
    int32_t Cost(const Path& path) {
        int32_t total = 0;
        for (size_t i = 1; i < path.size(); ++i)
            total += GetDistance(*path[i - 1], *path[i]);
        return total;
    }

private:
    int Width() const { return static_cast<int>(rows[0].size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    std::vector<std::string> rows;
    int capacity;
    std::vector<std::shared_ptr<Cell>> cells;
};

TEST(AStarTest, FindsTheCheapestWayOrNone) {
    struct Case {
        const char* name;
        std::vector<std::string> grid;
        std::string trace;  // the path's letters from S to T, or "none"
        int32_t cost;
    };
    // Costs are worked by hand. Around the wall: down 10, diagonal 14, diagonal 14, up 10, so 48.
    // Cutting the corners: two diagonals and three straight steps, 28 + 30 = 58. The letters on
    // that last route show which cells were taken, where dots would not.
    const std::vector<Case> cases = {
        {"straight line", {"S..T"}, "S..T", 30},
        {"diagonal beats two straight steps", {"S..", "...", "..T"}, "S.T", 28},
        {"around a wall", {"S#T", ".#.", "..."}, "S...T", 48},
        {"walled off", {"S#.", "##.", "..T"}, "none", 0},
        {"a wall target is still reached", {"S.X"}, "S.X", 20},
        {"diagonals cut the corners", {"S#####", ".a####", "..bcdT"}, "SabcdT", 58},
    };
    for (const auto& c : cases) {
        GridSearch search(c.grid);
        const auto start = search.Find('S');
        const auto target = search.Find('T') ? search.Find('T') : search.Find('X');
        const auto path = search.FindPath(start, target);
        EXPECT_EQ(search.Trace(path), c.trace) << c.name;
        // Without a path there is nothing to measure, so the cost of the "none" case is not
        // compared.
        if (path) {
            EXPECT_EQ(search.Cost(*path), c.cost) << c.name;
            EXPECT_EQ(path->front(), start) << c.name;
            EXPECT_EQ(path->back(), target) << c.name;
        }
    }
}

TEST(AStarTest, StartOnTheTargetIsAOneNodePath) {
    GridSearch search({"S.."});
    const auto start = search.Find('S');
    const auto path = search.FindPath(start, start);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, AStar::Path{start});
}

// The nodes keep the tree of the last search; a new search on the same nodes, even the way back, must not
// be misled by it.
TEST(AStarTest, SearchesAgainOverTheSameNodes) {
    // The wall leaves a single cheapest route, two diagonals and one straight step (38), so the
    // way back must have the same length and cost.
    GridSearch search({"S.#.", "..#.", "...T"});
    const auto s = search.Find('S');
    const auto t = search.Find('T');
    const auto there = search.FindPath(s, t);
    ASSERT_TRUE(there);
    const auto back = search.FindPath(t, s);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), there->size());
    EXPECT_EQ(back->front(), t);
    EXPECT_EQ(back->back(), s);
    EXPECT_EQ(search.Cost(*back), search.Cost(*there));
    EXPECT_EQ(t->Parent(), nullptr);  // the start of the last search is a root again
    const auto middle = search.FindPath(search.At(1, 1), t);
    ASSERT_TRUE(middle);
    // From (1, 1) one diagonal and one straight step remain: 14 + 10.
    EXPECT_EQ(search.Cost(*middle), 24);
}

TEST(AStarTest, RetracePathIsEmptyWhenEndDoesNotDescendFromStart) {
    auto a = std::make_shared<ASNode>(), b = std::make_shared<ASNode>(), c = std::make_shared<ASNode>();
    a->Add(b);
    EXPECT_EQ(AStar::RetracePath(a, b), (AStar::Path{a, b}));
    EXPECT_TRUE(AStar::RetracePath(a, c).empty());
    // The order of the arguments matters: b hangs below a, so a cannot be reached by going down
    // from b.
    EXPECT_TRUE(AStar::RetracePath(b, a).empty());
}

// The sum of gCost and hCost decides first, and a lower sum gives a positive result. With equal
// sums, such as 10+5 against 5+10, the lower hCost wins.
TEST(ASNodeTest, CheaperRanksHigherAndTiesGoToTheNearerNode) {
    struct Case {
        int g1, h1, g2, h2, sign;
    };
    for (const Case& c : std::vector<Case>{
             {0, 10, 5, 10, 1}, {5, 10, 0, 10, -1}, {10, 5, 5, 10, 1}, {5, 10, 10, 5, -1}, {7, 7, 7, 7, 0}}) {
        ASNode a, b;
        a.gCost = c.g1, a.hCost = c.h1, b.gCost = c.g2, b.hCost = c.h2;
        const int r = a.CompareTo(b);
        // Reduces the result to -1, 0 or 1, since only its sign matters here, not its size.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.g1 << "+" << c.h1 << " vs " << c.g2 << "+" << c.h2;
    }
}

// Lists the direct children in their stored order, without going deeper.
std::vector<float> ChildValues(const Node& node) {
    std::vector<float> out;
    for (const auto& child : node)
        out.push_back(child->value);
    return out;
}

TEST(TreeAlgorithmsTest, BuildTreeHoldsEveryPileReachable) {
    const auto root = TreeAlgorithms::BuildTree(3, 0);
    EXPECT_EQ(root->value, 3.0f);
    EXPECT_EQ(root->movements, 0);
    EXPECT_EQ(ChildValues(*root), (std::vector<float>{2, 1, 0}));
    // Children come back as the general Node, while movements belongs to TreeAlgorithms::Node,
    // hence the cast.
    std::vector<int> movements;
    for (const auto& child : *root)
        movements.push_back(static_cast<TreeAlgorithms::Node&>(*child).movements);
    EXPECT_EQ(movements, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(root->Children()[2]->IsALeaf());
    EXPECT_EQ(ChildValues(*root->Children()[0]), (std::vector<float>{1, 0}));
    EXPECT_EQ(root->Children()[0]->Children()[0]->Depth(), 2);
    EXPECT_TRUE(TreeAlgorithms::BuildTree(0, 0)->IsALeaf());
}

// An empty pile is scored by whose turn it is there. One move down, the side that started has
// taken the last token and lost, so -1; two moves down the other side did, so +1.
TEST(TreeAlgorithmsTest, UtilityValuesAlternateWithTheTurn) {
    const auto root = TreeAlgorithms::BuildTree(2, 0);
    TreeAlgorithms::AsignUtilityFunctionValues(*root, true);
    EXPECT_EQ(root->value, 2.0f);  // not a leaf: keeps its pile
    const auto& takeOne = *root->Children()[0];
    EXPECT_EQ(takeOne.value, 1.0f);                 // pile of one, not a leaf
    EXPECT_EQ(takeOne.Children()[0]->value, 1.0f);  // empty pile two moves down
    EXPECT_EQ(root->Children()[1]->value, -1.0f);   // empty pile one move down
}

// Whoever takes the last token loses: piles of 4k+1 are lost for the side to move.
TEST(TreeAlgorithmsTest, MinimaxPlaysTheTokenGame) {
    // A winning move leaves the opponent a pile of 4k+1: from 4 take 3, from 7 take 2. From 5 or 9
    // each move loses alike, and the first child, taking one, is expected.
    struct Case {
        int tokens;
        int depth;
        int movements;  // of the chosen move
        float value;
    };
    for (const Case& c : std::vector<Case>{{1, 20, 1, -1},
                                           {2, 20, 1, 1},
                                           {3, 20, 2, 1},
                                           {4, 20, 3, 1},
                                           {5, 20, 1, -1},
                                           {6, 20, 1, 1},
                                           {7, 20, 2, 1},
                                           {8, 20, 3, 1},
                                           {9, 20, 1, -1},
                                           // One move deep the piles left count as they stand.
                                           {3, 1, 1, 2}}) {
        // A new tree for each case, because the search overwrites node values. Depth 20 is deeper
        // than the longest game here, nine single takes, so those cases are played to the end.
        const auto root = TreeAlgorithms::BuildTree(c.tokens, 0);
        TreeAlgorithms::AsignUtilityFunctionValues(*root, true);
        const auto chosen = TreeAlgorithms::Minimax(root, c.depth, true, -1e9f, 1e9f);
        ASSERT_TRUE(chosen);
        // The result is the position right after the move, a direct child of the root, not the
        // leaf where the value came from.
        EXPECT_EQ(chosen->Parent(), root.get()) << c.tokens;
        EXPECT_EQ(static_cast<TreeAlgorithms::Node&>(*chosen).movements, c.movements) << c.tokens;
        EXPECT_EQ(chosen->value, c.value) << c.tokens;
    }
}

TEST(TreeAlgorithmsTest, MinimaxAtDepthZeroOrALeafReturnsTheNodeUnchanged) {
    const auto root = TreeAlgorithms::BuildTree(3, 0);
    const std::shared_ptr<Node> asNode = root;
    EXPECT_EQ(TreeAlgorithms::Minimax(asNode, 0, true, -1e9f, 1e9f), asNode);
    EXPECT_EQ(root->value, 3.0f);
    EXPECT_EQ(ChildValues(*root), (std::vector<float>{2, 1, 0}));
    const auto leaf = root->Children()[2];
    EXPECT_EQ(TreeAlgorithms::Minimax(leaf, 5, false, -1e9f, 1e9f), leaf);
    EXPECT_EQ(leaf->value, 0.0f);
}

// max(min(3, 5), min(2, max(min(4)))): once the second branch shows 2, below the 3 already in hand, the rest
// of it is never looked at, so the value of the node there stays as built.
TEST(TreeAlgorithmsTest, MinimaxPrunesABranchThatCannotWin) {
    auto leaf = [](float v) { return std::make_shared<Node>(v); };
    auto root = std::make_shared<Node>(0.0f);
    auto a = std::make_shared<Node>(0.0f), b = std::make_shared<Node>(0.0f);
    // The 100 is a marker: no leaf holds it, so finding it unchanged proves that d was not
    // visited.
    auto c = std::make_shared<Node>(0.0f), d = std::make_shared<Node>(100.0f);
    root->Add(a);
    root->Add(b);
    a->Add(leaf(3));
    a->Add(leaf(5));
    b->Add(leaf(2));
    b->Add(c);
    c->Add(d);
    d->Add(leaf(4));
    EXPECT_EQ(TreeAlgorithms::Minimax(root, 10, true, -1e9f, 1e9f), a);
    EXPECT_EQ(a->value, 3.0f);
    EXPECT_EQ(d->value, 100.0f);

    // Without a bound to beat the same branch is searched through.
    EXPECT_EQ(TreeAlgorithms::Minimax(b, 10, false, -1e9f, 1e9f), b->Children()[0]);
    // The 2 found first is only an upper bound for b, so c must still be searched to learn whether
    // it offers less; on the way d takes the value of its only leaf.
    EXPECT_EQ(d->value, 4.0f);
}

}  // namespace
