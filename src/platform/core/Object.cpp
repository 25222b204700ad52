/*
 * Numbers objects from 1 upwards and creates an object's RefBlock on first request; the block
 * outlives the object until its last holder releases it.
 */
#include "platform/core/Object.h"

namespace engine {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

Object::~Object() {
    if (block_) {
        block_->target = nullptr;
        ReleaseRefBlock(block_);
    }
}

RefBlock* Object::AcquireRefBlock() {
    if (!block_) {
        block_ = new RefBlock{this, 1};
    }
    ++block_->holders;
    return block_;
}

void ReleaseRefBlock(RefBlock* block) {
    if (block && --block->holders == 0) delete block;
}

}  // namespace engine
