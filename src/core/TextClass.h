// TextClass: the display texts of one language, indexed by display-text number.
#pragma once

#include <string>
#include <vector>

#include "host/Fields.h"

namespace game {

struct TextClass {
    std::vector<std::string> text;

    OSSIVANE_FIELDS(TextClass, text);
};

}  // namespace game
