#pragma once

#include <initializer_list>

class QGroupBox;

namespace pellix {

// Group boxes drawn as on the layout's platform: a thin grey frame with
// rounded corners, the caption sitting on its top edge.
void StyleAsLayoutGroups(std::initializer_list<QGroupBox*> boxes);

} // namespace pellix
