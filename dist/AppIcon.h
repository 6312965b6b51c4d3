#pragma once

#include <QIcon>

namespace pellix {

// Pellix's icon at every size rendered from dist/pellix.svg.
QIcon AppIcon();

} // namespace pellix
