#pragma once

namespace kelmora {

/// A place on Earth in a level's data, in degrees.
struct Answer {
    float Lat = 0;
    float Lng = 0;
};

} // namespace kelmora
