#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/DataAsset.h"

class MenuBase;

// The graph editor's link between two nodes (authoring data; not read while the game runs).
struct NodeLinkData {
    std::string baseNodeId;
    std::string portName;
    std::string targetNodeGuid;

    template <class V>
    void Fields(V& v) {
        v("baseNodeId", baseNodeId);
        v("portName", portName);
        v("targetNodeGuid", targetNodeGuid);
    }
};

// The graph editor's node (authoring data; not read while the game runs).
struct MenuNodeData {
    std::string id;
    std::string menuId;
    glm::vec2 position{0.0f};
    bool requiresPreviousToBeOpen = false;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("menuId", menuId);
        v("position", position);
        v("requiresPreviousToBeOpen", requiresPreviousToBeOpen);
    }
};

// The graph of menus the navigator moves along. Edges are followed in their listed direction only; a
// path is a shortest one in steps, the first found breadth-first when several are equally short.
class MenuNavigationInfo : public engine::DataAsset {
public:
    struct Node {
        int index = 0;  // its own position in Graph
        std::string id;
        std::string menuId;                 // the menu it stands for
        std::string parentId;               // the parent menu's menuId; empty for a root
        bool requiresPreviousOpen = false;  // the parent stays shown while this is shown
        std::vector<int> neighbors;         // indices in Graph one step away

        template <class V>
        void Fields(V& v) {
            v("index", index);
            v("id", id);
            v("menuId", menuId);
            v("parentId", parentId);
            v("requiresPreviousOpen", requiresPreviousOpen);
            v("neighbors", neighbors);
        }
    };
    using Path = std::vector<Node>;

    std::vector<NodeLinkData> links;
    std::vector<MenuNodeData> nodes;
    std::vector<Node> Graph;

    // The first node standing for that menu (by its menuId), or none.
    const Node* GetNode(const MenuBase& menu) const;
    const Node* GetNode(std::string_view menuId) const;
    // From the start's node to the end's, both included; none when either has no node (logged) or the end
    // cannot be reached.
    std::optional<Path> GetPath(const MenuBase* start, const MenuBase* end) const;
    std::optional<Path> GetPath(int start, int end) const;
    // Breadth-first from `start`: each node's predecessor on its path, -1 for the start and the unreached.
    std::vector<int> Solve(int start) const;
    std::optional<Path> ReconstructPath(int start, int end, const std::vector<int>& predecessors) const;

    template <class V>
    void Fields(V& v) {
        v("links", links);
        v("nodes", nodes);
        v("Graph", Graph);
        DataAsset::Fields(v);
    }
};
