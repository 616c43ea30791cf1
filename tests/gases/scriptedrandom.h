// A random source that gives back a written list of numbers, in order, then starts again: tests
// set every draw of a model this way.
#pragma once

#include <memory>
#include <vector>

#include "gases/thermostat.h"

namespace gases::testing {

inline RandomSource Script(std::vector<float> values)
{
    auto list = std::make_shared<std::vector<float>>(std::move(values));
    auto next = std::make_shared<std::size_t>(0);
    return [list, next] {
        const float v = (*list)[*next % list->size()];
        ++*next;
        return v;
    };
}

} // namespace gases::testing
