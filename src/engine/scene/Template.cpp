/*
 * Marks nodes built inside a scope as dormant, lists them in the innermost scope, and refreshes
 * the surviving ones when it closes.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Lifecycle.h"

namespace corvel {
namespace {

BuildScope* innermost = nullptr;

}  // namespace

BuildScope::BuildScope() : outer(std::exchange(innermost, this)) {}

BuildScope::~BuildScope() {
    // Restored first, so that nodes held during a refresh join the outer scope, not the list being
    // walked.
    innermost = outer;
    for (const Ref<Node>& reference : held) {
        if (Node* node = reference.Get()) {
            node->dormant = false;
            Lifecycle::Refresh(*node);
        }
    }
}

void BuildScope::Hold(Node& node) {
    if (!innermost) return;
    node.dormant = true;
    innermost->held.emplace_back(node);
}

}  // namespace corvel
