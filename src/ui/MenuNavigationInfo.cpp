/*
 * Finds menu nodes and the shortest routes between them. The menu overload of GetPath turns both
 * menus into node indices, Solve spreads out from the start recording where each node was reached
 * from, and ReconstructPath follows those records back from the end. Everything relies on
 * Node::index matching the node's position in Graph. The search runs anew for every request and
 * stores nothing.
 */
#include "ui/MenuNavigationInfo.h"

#include <algorithm>
#include <deque>

#include "platform/core/Log.h"
#include "ui/MenuBase.h"

const MenuNavigationInfo::Node* MenuNavigationInfo::GetNode(const MenuBase& menu) const {
    return GetNode(menu.menuId);
}

const MenuNavigationInfo::Node* MenuNavigationInfo::GetNode(std::string_view menuId) const {
    auto it = std::find_if(Graph.begin(), Graph.end(), [&](const Node& n) { return n.menuId == menuId; });
    // Points into Graph, so it must not be kept across a change to that vector.
    return it == Graph.end() ? nullptr : &*it;
}

std::optional<MenuNavigationInfo::Path> MenuNavigationInfo::GetPath(const MenuBase* start,
                                                                    const MenuBase* end) const {
    const Node* s = start ? GetNode(*start) : nullptr;
    const Node* e = end ? GetNode(*end) : nullptr;
    if (!s || !e) {
        // When both nodes are missing, only the start is named in the warning.
        const MenuBase* missing = !s ? start : end;
        engine::Log::Warning("Menu navigation: no graph node for the menu '" +
                             (missing ? missing->menuId : std::string()) + "'; no path");
        return std::nullopt;
    }
    return GetPath(s->index, e->index);
}

std::optional<MenuNavigationInfo::Path> MenuNavigationInfo::GetPath(int start, int end) const {
    return ReconstructPath(start, end, Solve(start));
}

std::vector<int> MenuNavigationInfo::Solve(int start) const {
    const int count = static_cast<int>(Graph.size());
    std::vector<int> predecessors(Graph.size(), -1);
    if (start < 0 || start >= count) return predecessors;
    std::vector<bool> visited(Graph.size(), false);
    // Marking the start first keeps its predecessor at -1, which is what ends the walk back.
    visited[static_cast<size_t>(start)] = true;
    std::deque<int> queue{start};
    while (!queue.empty()) {
        const int n = queue.front();
        queue.pop_front();
        for (int m : Graph[static_cast<size_t>(n)].neighbors) {
            // Neighbour indices outside the graph are skipped, so a bad link cannot index past the
            // vectors.
            if (m < 0 || m >= count || visited[static_cast<size_t>(m)]) continue;
            queue.push_back(m);
            // Marked when queued, not when taken out, so the first route found is kept. With 0
            // linking to 1 and 2, and both linking to 3, the predecessors are -1, 0, 0, 1 and the
            // path to 3 is 0, 1, 3.
            visited[static_cast<size_t>(m)] = true;
            predecessors[static_cast<size_t>(m)] = n;
        }
    }
    return predecessors;
}

std::optional<MenuNavigationInfo::Path> MenuNavigationInfo::ReconstructPath(
    int start, int end, const std::vector<int>& predecessors) const {
    const int count = static_cast<int>(Graph.size());
    Path path;
    // A breadth-first tree has no cycles; the bound only guards a predecessor list from elsewhere.
    for (int e = end; e >= 0 && e < count && static_cast<int>(path.size()) <= count;
         e = predecessors[static_cast<size_t>(e)]) {
        path.push_back(Graph[static_cast<size_t>(e)]);
        // Must come before the loop's step, which reads predecessors at this index.
        if (static_cast<size_t>(e) >= predecessors.size()) break;
    }
    std::reverse(path.begin(), path.end());
    // An unreached end has no predecessor and yields a path of itself alone, whose index differs
    // from start. When start and end are the same node, that one-node path is valid.
    if (path.empty() || path.front().index != start) return std::nullopt;
    return path;
}
