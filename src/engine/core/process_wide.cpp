#include "engine/core/process_wide.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void Detail::AtProcessEnd(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void EndProcessWideState() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace Engine
