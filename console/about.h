#pragma once

#include <ostream>

namespace tarvik {

// The screen shown instead of the prompt loop when the program is given any argument.
void about(std::ostream& out);

}  // namespace tarvik
