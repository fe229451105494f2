#include "platform/Platform.h"

#include "platform/headless/HeadlessPlatform.h"

namespace zel {

namespace {

Platform* installed = nullptr;

Platform& fallback() {
    static HeadlessPlatform headless;
    return headless;
}

}  // namespace

Platform& platform() { return installed ? *installed : fallback(); }

void setPlatform(Platform* implementation) { installed = implementation; }

ScopedPlatform::ScopedPlatform(Platform& implementation) : previous_(installed) {
    installed = &implementation;
}

ScopedPlatform::~ScopedPlatform() { installed = previous_; }

}  // namespace zel
