#include "engine/core/ref.h"

namespace Engine {

void Detail::Release(Life* life) {
    if (--life->holders == 0) delete life;
}

Referable::~Referable() {
    if (!life) return;
    life->isAlive = false;
    Detail::Release(life);
}

Detail::Life* Referable::Acquire() const {
    if (!life) life = new Detail::Life;
    ++life->holders;
    return life;
}

}  // namespace Engine
