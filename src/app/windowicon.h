// The window icon's images, rendered at build time by kvintora-icons from
// the "Calculate" drawing (generated windowicon.cpp), in the sizes X's
// window icon is sent in; any other size is drawn.
#pragma once

#include "widgets/skin.h"

#include <span>

std::span<const kv::PrerenderedImage> windowIconImages();
